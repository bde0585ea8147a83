/*
 * Fetches pictures through the web manager and reads or writes picture files in the writable
 * folder. Downloads go through downloadImage, and the social-network ones first turn a player id
 * into an address. The file methods check the name before they build a path from it.
 */
#include "app/pictures.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/files.h"
#include "engine/sprite.h"
#include "services/configuration.h"
#include "services/game_helper.h"
#include "services/log.h"
#include "services/web_manager.h"
#include "xmpp/jid.h"

namespace app {
namespace {

// Half an hour, passed in place of the default lifetime.
constexpr unsigned long kAvatarLifetimeSeconds = 1800;

std::string pathOf(const std::string& fileName) { return engine::files::writablePath() + fileName; }

}  // namespace

int Pictures::downloadImage(const std::string& url, zelvo::ZRequest::Callback callback, const std::string& tag,
                            unsigned long lifetimeSeconds) {
  zelvo::ZRequest request{.url = url, .callback = std::move(callback), .tag = tag};
  // Zero leaves the request's own default ttl untouched.
  if (lifetimeSeconds != 0) request.ttl = std::chrono::seconds(lifetimeSeconds);
  return zelvo::WebManager::getInstance().getWebPage(std::move(request));
}

void Pictures::canceldownloadImageCallback(int requestId) { zelvo::WebManager::getInstance().cancelRequest(requestId); }

int Pictures::updateAvatarWithDownloadedImage(const std::string& url, engine::Sprite& sprite) {
  // The answer may come after the sprite has gone, so the callback holds it weakly. An answer
  // without content leaves the old texture.
  const auto show = [sprite = engine::Weak<engine::Sprite>(sprite)](const zelvo::ZResponse& response) {
    if (sprite && response.hasContent()) sprite->setTexture(engine::Texture::decode(response.body));
  };
  return downloadImage(url, show, {}, kAvatarLifetimeSeconds);
}

std::string Pictures::getFBURLFor(const std::string& socialId) {
  return zelvo::configuration().graphBase + "/" + socialId + "/picture?width=200&height=200";
}

// "fb_987@domain" loses "fb_", then everything from the '@', which leaves "987". Without an '@',
// find gives npos and substr keeps the whole text. Ids of one or two characters are used as they
// are.
std::string Pictures::getFacebookURLForID(std::string id) {
  if (id.size() <= 2) return getFBURLFor(id);
  GameHelper::replace(id, "fb_", "");
  return getFBURLFor(id.substr(0, id.find('@')));
}

void Pictures::addToFacebookAvatarImageQueue(const std::string& id) {
  downloadImage(getFacebookURLForID(id), [](const zelvo::ZResponse& response) {
    if (response.hasContent()) zelvo::logError("DURERU DEZ EDERUVI", " PreCached FB Image ");
  });
}

void Pictures::getPlayerAvatarImageForId(const xmpp::Jid& jid) {
  if (jid.node().empty() || base::contains(jid.domain(), "bot.") || base::contains(jid.domain(), "guest.")) return;
  addToFacebookAvatarImageQueue(jid.str());
}

// True even when the player was skipped and nothing was requested.
bool Pictures::getVynPlayerAvatarImageForId(const std::string& jid) {
  getPlayerAvatarImageForId(xmpp::Jid(jid));
  return true;
}

std::unique_ptr<engine::Sprite> Pictures::getAvatarImageFromCacheWithName(const std::string& name) {
  if (!base::isPlainFileName(name)) return nullptr;
  for (const char* ending : {".png", ".jpg", ".jpeg"}) {
    const std::string path = pathOf(name + ending);
    if (!engine::files::exists(path)) continue;
    // A file that exists but does not load is passed over, and the next ending is tried.
    if (auto sprite = engine::Sprite::create(path)) return sprite;
  }
  return nullptr;
}

void Pictures::saveImageInCache(const engine::Image& image, const std::string& name) {
  if (!base::isPlainFileName(name)) return;
  engine::Image opaque = image;
  // Assumes four bytes per pixel with alpha last: two pixels take 8 bytes, and bytes 3 and 7 are
  // set. The work is done on a copy, so the caller's image keeps its transparency.
  for (std::size_t alpha = 3; alpha < opaque.pixels.size(); alpha += 4) opaque.pixels[alpha] = engine::kOpaque;
  // The JPEG is written only when saving the PNG fails.
  if (!opaque.save(pathOf(name + ".png"))) opaque.save(pathOf(name + ".jpg"));
}

bool Pictures::saveFileToDisk(const std::string& fileName, std::string_view bytes) {
  return base::isPlainFileName(fileName) && base::writeFileAtomically(pathOf(fileName), bytes);
}

}  // namespace app
