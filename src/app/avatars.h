#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

struct VCardInfoStrt;

namespace engine {
class Sprite;
struct Image;
}  // namespace engine

namespace app {

class CurrentTable;
class DialogHub;
class LocalPlayer;

// Finds each player's picture: in a file, at an address, or by asking the server for the player's vCard.
class Avatars {
 public:
  Avatars(const LocalPlayer& player, const CurrentTable& table, DialogHub& dialogs)
      : m_player(player), m_table(table), m_dialogs(dialogs) {}

  // Never null, and always of the placeholder's size. It shows the placeholder until a download has replaced it.
  std::unique_ptr<engine::Sprite> getSpriteForId(const std::string& idOrJid);
  // Looks the picture up by the social-network id within the JID.
  std::unique_ptr<engine::Sprite> getSpriteForJID(const std::string& jid);
  // Asks for the vCard of a player who has no picture file, at most once in a login.
  void retriveVYNPlayerAvatarImageForId(const std::string& idOrJid);
  void forgetVcards();

  // Publishes the guest's name and picture.
  void setVcard(const std::string& nickname, const std::string& picturePath) const;
  void OnVcardInfoSuccess(const VCardInfoStrt& vcard);
  // Rebuilds the header of a running main menu.
  void refreshMineAvatar();

  void savePlayerAvatarImage(const engine::Image& image, const std::string& name);
  void removePlayerAvatarImageForFbId(const std::string& idOrJid) const;

 private:
  std::string knownPictureUrl(const std::string& id) const;
  void keepPictureUrl(const VCardInfoStrt& vcard);
  void keepOwnVcard(const VCardInfoStrt& vcard);

  const LocalPlayer& m_player;
  const CurrentTable& m_table;
  DialogHub& m_dialogs;
  std::set<std::string> m_askedForVcard;
  // By bare JID. A seat and the own record are replaced within a login, but a vCard is not asked for again.
  std::map<std::string, std::string> m_pictureUrls;
};

}  // namespace app
