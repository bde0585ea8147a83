/*
 * Finds a player's picture in a cached file, at a known address or through a vCard request, and
 * passes what arrives on to the avatars on show. `getSpriteForId()` gives a sprite at once and
 * starts the lookup that is needed. The server's reply enters through `OnVcardInfoSuccess()`,
 * which keeps the address, starts the download and refreshes the header, the waiting room or the
 * board. `m_askedForVcard` keeps such a refresh from asking again, and `m_pictureUrls` keeps the
 * answer, so the two are cleared together.
 */
#include "app/avatars.h"

#include "app/current_table.h"
#include "app/dialog_hub.h"
#include "app/layer_names.h"
#include "app/local_player.h"
#include "app/pictures.h"
#include "app/settings_keys.h"
#include "app/toasts/notification_manager.h"
#include "base/base64.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "game/game_play.h"
#include "game/game_scene.h"
#include "game/model/vyn_game.h"
#include "protocol/table/settings_keys.h"
#include "protocol/table/tasks_manager.h"
#include "records/vcard_records.h"
#include "screens/main_menu_scene.h"
#include "screens/session_layer.h"
#include "services/configuration.h"
#include "services/game_utils.h"
#include "session/jabber.h"
#include "ui/style.h"

namespace app {
namespace {

using SnakeLadder::GamePlay;
using VYN_Tasks::TasksManager;

constexpr char kUpdateTimeSuffix[] = "_update_time_key";
// One day: 24 * 3,600 seconds.
constexpr std::int64_t kPictureFreshSeconds = 86'400;

// What a player's picture files and vCard are called after.
std::string pictureNameOf(const std::string& idOrJid) {
  // A valid JID such as 17@host gives its node, 17. Text that is no valid JID is used whole.
  const xmpp::Jid jid(idOrJid);
  return jid.isValid() ? jid.node() : idOrJid;
}

std::string jidOf(const VCardInfoStrt& vcard) { return vcard.socialId + "@" + vcard.domain; }

void refreshBoardAvatar(const std::string& playerId) {
  if (GamePlay::getInstance().isTableJoined()) GamePlay::getInstance().updateAvatarForID(playerId);
}

void refreshTableAvatar(const VCardInfoStrt& vcard) {
  const auto* scene = engine::director().content<GameScene>();
  if (!scene || !Pictures::getVynPlayerAvatarImageForId(vcard.socialId + vcard.domain)) return;
  if (vcard.socialId.empty() || vcard.domain.empty()) return;
  // While the waiting room is open it alone takes the update, and the board is not touched.
  if (auto* room = scene->childByTag<SessionLayer>(tag::kWaitingRoom)) return room->updateAvatarForID(jidOf(vcard));
  refreshBoardAvatar(jidOf(vcard));
}

}  // namespace

std::unique_ptr<engine::Sprite> Avatars::getSpriteForId(const std::string& idOrJid) {
  // Starts as the placeholder, so each early return below still gives a sprite that can be shown.
  auto sprite = std::make_unique<engine::Sprite>(ui::picture::kDefaultAvatar);
  if (idOrJid.empty()) return sprite;

  const xmpp::Jid jid(idOrJid);
  const bool onSocialDomain = jid.domain() == zelvo::configuration().liveDomain;
  // Without the own record it cannot be settled whether a social id is the player's own, so the
  // placeholder stands.
  if (onSocialDomain && !m_player.getMineInfo()) return sprite;

  if (onSocialDomain && m_player.isMyBareJid(idOrJid)) {
    // Never from a file, so that a picture changed on the social network shows.
    const std::string socialId = engine::settings().getString(protocol::kFacebookUserIdKey);
    Pictures::updateAvatarWithDownloadedImage(Pictures::getFacebookURLForID(socialId), *sprite);
  } else if (const auto file = Pictures::getAvatarImageFromCacheWithName(jid.node())) {
    sprite->setTexture(file->texture());
  } else if (const std::string url = knownPictureUrl(idOrJid); !url.empty()) {
    Pictures::updateAvatarWithDownloadedImage(url, *sprite);
  } else {
    // The request knows only the id and not this sprite, which therefore keeps the placeholder.
    // The reply refreshes the avatars on the screen instead.
    retriveVYNPlayerAvatarImageForId(idOrJid);
  }
  return sprite;
}

// Asks the own record first, then the seat at the open table, and last the addresses kept from
// vCards. The result is empty when none of them has one.
std::string Avatars::knownPictureUrl(const std::string& id) const {
  if (m_player.isMyBareJid(id) && !m_player.getMineInfo()->getImageLink().empty()) {
    return m_player.getMineInfo()->getImageLink();
  }
  VYNGame* game = m_table.getGameObject();
  const VYN_Tasks::PlayerInfoStruct* seat = game ? game->seatOf(id) : nullptr;
  if (seat && !seat->pictureUrl.empty()) return seat->pictureUrl;
  // The map's keys have no resource, so 17@host/phone has to be cut to 17@host to be found.
  const auto known = m_pictureUrls.find(xmpp::Jid(id).bare().str());
  return known == m_pictureUrls.end() ? "" : known->second;
}

// Takes what follows the last underscore before the last @. For a_b_17@host the node is a_b_17 and
// the id 17; a node without an underscore is used whole. Text without an @ gives an empty id, and
// so the placeholder.
std::unique_ptr<engine::Sprite> Avatars::getSpriteForJID(const std::string& jid) {
  const std::size_t at = jid.rfind('@');
  std::string id = at == std::string::npos ? "" : jid.substr(0, at);
  std::erase(id, '@');
  if (const std::size_t underscore = id.rfind('_'); underscore != std::string::npos) id.erase(0, underscore + 1);
  return getSpriteForId(id);
}

void Avatars::retriveVYNPlayerAvatarImageForId(const std::string& idOrJid) {
  const VCardInfoStrt request{.picturePath = TasksManager::getInstance().GetImageCacheFilePath(),
                              .socialId = pictureNameOf(idOrJid),
                              .domain = xmpp::Jid(idOrJid).domain()};
  // The id also names the picture's file, so one that is no plain file name is dropped. Both
  // checks come before the player is marked as asked, so a call made ahead of the login does not
  // use up the one request.
  if (!base::isPlainFileName(request.socialId) || !CJabber::getInstance().IsLoggedIn()) return;
  if (Pictures::getAvatarImageFromCacheWithName(request.socialId)) return;
  // Every reply refreshes the avatar, which would ask again without end for a player who has no picture.
  if (m_askedForVcard.insert(jidOf(request)).second) CJabber::getInstance().GetVcardInfo(request);
}

// Dropping only the addresses would lose them for the rest of the login, as a player who is marked
// as asked is not asked for again.
void Avatars::forgetVcards() {
  m_askedForVcard.clear();
  m_pictureUrls.clear();
}

void Avatars::setVcard(const std::string& nickname, const std::string& picturePath) const {
  const CFriend* me = m_player.getMineInfo();
  // The picture travels as Base64 text. One that cannot be read goes out as empty text, and the
  // name is published all the same.
  CJabber::getInstance().SetVCard({.picturePath = engine::files::writablePath(),
                                   .pictureBase64 = base::encodeBase64(engine::files::read(picturePath).value_or("")),
                                   .nickname = nickname,
                                   .socialId = me ? me->GetFriendId() : ""});
}

void Avatars::OnVcardInfoSuccess(const VCardInfoStrt& vcard) {
  if (!vcard.pictureUrl.empty()) {
    // Kept before any refresh, so that a lookup made while the download is still running finds the
    // address.
    keepPictureUrl(vcard);
    // The callback holds its own copy of the vCard, because the reference may be gone when the
    // download ends. It ignores the response, as `refreshTableAvatar()` checks for itself whether
    // there is a picture.
    Pictures::downloadImage(
        vcard.pictureUrl, [vcard](const zelvo::ZResponse&) { refreshTableAvatar(vcard); }, vcard.socialId);
  }

  TasksManager& tasks = TasksManager::getInstance();
  // The own vCard updates the own record and the menu's header, and a friend's updates the friend
  // store. For anyone else only the address is kept.
  if (vcard.socialId == tasks.GetClientSettings().user) {
    keepOwnVcard(vcard);
    refreshMineAvatar();
  } else if (const FriendPtr known = tasks.GetFriendStore().GetFriend(vcard.socialId)) {
    known->SetAvatarImagePath(vcard.picturePath);
    if (!vcard.nickname.empty()) known->SetFriendName(vcard.nickname);
  }

  NotificationManager& toasts = NotificationManager::getInstance();
  if (toasts.pendingChallengeNotifications() && !vcard.pictureUrl.empty()) {
    toasts.updatePlayerAvatars(vcard.pictureUrl, jidOf(vcard));
  }
  // Serves a picture that is there already; a newly downloaded one is shown by the callback above.
  refreshTableAvatar(vcard);
}

void Avatars::keepPictureUrl(const VCardInfoStrt& vcard) {
  // Goes into the map even when the own record or a seat takes it too, since those may be replaced
  // during the login.
  m_pictureUrls[jidOf(vcard)] = vcard.pictureUrl;
  CFriend* me = m_player.getMineInfo();
  // The own seat is passed over, because `knownPictureUrl()` asks the own record before any seat.
  if (me && me->GetFriendId() == vcard.socialId) return me->setImageLink(vcard.pictureUrl);
  VYNGame* game = m_table.getGameObject();
  if (auto* seat = game ? game->seatOf(jidOf(vcard)) : nullptr) seat->pictureUrl = vcard.pictureUrl;
}

void Avatars::keepOwnVcard(const VCardInfoStrt& vcard) {
  CFriend* me = m_player.getMineInfo();
  if (!me) return;
  me->SetAvatarImagePath(vcard.picturePath);
  // Only a guest takes the name from the vCard. A social login keeps the name it has, and an empty
  // nickname erases nothing.
  if (vcard.nickname.empty() || engine::settings().getString(protocol::kLoginKindKey) != protocol::kGuestLogin) return;
  me->SetFriendName(vcard.nickname);
  engine::settings().setString(kGuestNameKey, vcard.nickname);
}

void Avatars::refreshMineAvatar() {
  auto* menu = engine::director().content<MainMenuScene>();
  // Has to come before the loading dialog opens, since without a menu nothing here would close it.
  if (!menu) return;
  m_dialogs.showLoadingDialog();  // The menu closes it when its header is ready.
  menu->refreshPlayerAvatar();
}

void Avatars::savePlayerAvatarImage(const engine::Image& image, const std::string& name) {
  // Written before the refreshes below, so that an avatar they look up can find the new file.
  Pictures::saveImageInCache(image, name);
  // Stores when the picture turns stale, not when it was saved: a save at 1,000,000 gives
  // 1,086,400. For the name 17 the key is 17_update_time_key.
  const std::int64_t staleAt = TasksManager::GetUTCTimeIntervalSince1970() + kPictureFreshSeconds;
  engine::settings().setDouble(name + kUpdateTimeSuffix, static_cast<double>(staleAt));
  engine::settings().flush();

  if (m_player.getMineInfo() && base::contains(m_player.getMyBareJid(), base::toLower(name))) refreshMineAvatar();
  if (m_table.getGameObject()) refreshBoardAvatar(name);
}

void Avatars::removePlayerAvatarImageForFbId(const std::string& idOrJid) const {
  // Minus one lies before any time that `savePlayerAvatarImage()` stores, so the picture counts as
  // stale even if its file stays.
  engine::settings().setDouble(idOrJid + kUpdateTimeSuffix, -1);
  engine::settings().flush();

  TasksManager& tasks = TasksManager::getInstance();
  const bool isMe = m_player.getMineInfo() && base::contains(m_player.getMyBareJid(), idOrJid);
  const std::string name = pictureNameOf(idOrJid);
  // The files of the player and of friends are kept. The name becomes part of a path to delete, so
  // it has to be a plain file name.
  if (isMe || tasks.GetFriendStore().GetFriendByJabberId(idOrJid) || !base::isPlainFileName(name)) return;
  // The name does not tell the picture's format, so both endings are tried.
  for (const char* ending : {".png", ".jpg"}) {
    GameUtils::getInstance().removeFileAt(tasks.GetImageCacheFilePath() + name + ending);
  }
}

}  // namespace app
