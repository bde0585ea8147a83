#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/web_request.h"

namespace engine {
class Sprite;
struct Image;
}  // namespace engine

namespace xmpp {
class Jid;
}

namespace app {

// Pictures from the web, and the players' picture files in the writable folder. Files are named after texts from the
// server, so a name that could lead out of the folder is neither read nor written.
class Pictures {
 public:
  // Gives the request's id; 0 when the callback has run already, and -1 when it never will. A lifetime of 0 is a day.
  static int downloadImage(const std::string& url, zelvo::ZRequest::Callback callback, const std::string& tag = {},
                           unsigned long lifetimeSeconds = 0);
  static void canceldownloadImageCallback(int requestId);
  // The sprite keeps its size, and may be gone before the picture arrives. Gives the request's id, as above.
  static int updateAvatarWithDownloadedImage(const std::string& url, engine::Sprite& sprite);

  // The address of a social-network user's picture.
  static std::string getFBURLFor(const std::string& socialId);
  // The same from a player id or JID, such as "fb_987@domain".
  static std::string getFacebookURLForID(std::string id);
  static std::string spawnHttpForAvatar(const std::string& id) { return getFacebookURLForID(id); }
  // These fetch a social-network picture into the web cache; the last two skip guests and bots.
  static void addToFacebookAvatarImageQueue(const std::string& id);
  static void getPlayerAvatarImageForId(const xmpp::Jid& jid);
  static bool getVynPlayerAvatarImageForId(const std::string& jid);

  // From the name's ".png", ".jpg" or ".jpeg" file, in that order; null when none loads.
  static std::unique_ptr<engine::Sprite> getAvatarImageFromCacheWithName(const std::string& name);
  static void saveImageInCache(const engine::Image& image, const std::string& name);
  static bool saveFileToDisk(const std::string& fileName, std::string_view bytes);
};

}  // namespace app
