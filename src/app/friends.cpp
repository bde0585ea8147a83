/*
 * Sorts each entry of the server's friend list into one of three cases: the local player by social
 * id, the local player as a guest, or a friend. An own entry replaces the local player's record
 * and refreshes the avatar, while a friend's entry updates the store and may raise a status toast.
 * The social id and the login kind are read from the settings once, before the loop.
 */
#include "app/friends.h"

#include "app/avatars.h"
#include "app/local_player.h"
#include "app/pictures.h"
#include "app/toast_hub.h"
#include "app/wallet.h"
#include "engine/settings.h"
#include "integrations/facebook_handler.h"
#include "protocol/table/friends_list.h"
#include "protocol/table/settings_keys.h"
#include "protocol/table/tasks_manager.h"
#include "services/game_helper.h"
#include "session/friend_info.h"
#include "session/friend_store.h"
#include "session/xmpp_client_settings.h"

namespace app {
namespace {

using VYN_Tasks::TasksManager;

constexpr int kNameLength = 16;
constexpr int kStatusToastSeconds = 2;

CFriendStore& friendStore() { return TasksManager::getInstance().GetFriendStore(); }

FriendPtr friendFrom(const FriendInfo& entry) {
  return std::make_shared<CFriend>(entry.name, entry.fb_id, entry.jabber_id, entry.status);
}

// "fb_987" gives "987", and an id without the prefix comes back whole. The prefix is looked for
// anywhere, so whatever stands before it is dropped too.
std::string socialIdOf(const FriendInfo& entry) {
  constexpr std::string_view kPrefix = "fb_";
  const std::size_t prefix = entry.fb_id.find(kPrefix);
  return prefix == std::string::npos ? entry.fb_id : entry.fb_id.substr(prefix + kPrefix.size());
}

void updateFriend(const FriendInfo& entry) {
  // Looked up before AddFriend() hands the new status to the store, as the toast needs the old
  // one. A friend not yet known raises no toast.
  const FriendPtr known = friendStore().GetFriendByJabberId(entry.jabber_id);
  if (known && !entry.status.empty() && known->status() != entry.status) {
    const std::string name = GameHelper::getTrimmedStringWithRange(entry.name, kNameLength);
    ToastHub::showNotificationwithMessage(name + " is " + entry.status, kStatusToastSeconds, false);
  }

  const FriendPtr kept = friendStore().AddFriend(friendFrom(entry));
  if (kept->isLocalFriend()) kept->SetFriendName(entry.name);
  if (!entry.vcard.empty()) Pictures::addToFacebookAvatarImageQueue(entry.jabber_id);
}

}  // namespace

void Friends::UpdateFriendsList(const CPPFriendsList& list) {
  engine::Settings& settings = engine::settings();
  const std::string ownSocialId = settings.getString(protocol::kFacebookUserIdKey);
  const bool isGuest = settings.getString(protocol::kLoginKindKey) == protocol::kGuestLogin;

  for (const FriendInfo& entry : list.friends) {
    // Without the test for empty, an entry with no social id would match a player who has none
    // stored and be taken for the player's own.
    if (!ownSocialId.empty() && socialIdOf(entry) == ownSocialId) {
      adoptSocialEntry(entry, ownSocialId);
    } else if (isGuest && entry.fb_id == TasksManager::getInstance().GetClientSettings().user) {
      adoptGuestEntry(entry);
    } else {
      updateFriend(entry);
    }
  }
  settings.flush();
}

// Makes two separate records of the same entry, so a later change to the player's own, such as its
// avatar path, does not reach the one given to the store.
void Friends::adoptOwnEntry(const FriendInfo& entry) {
  friendStore().AddFriend(friendFrom(entry));
  m_player.setMineInfo(friendFrom(entry));
}

void Friends::adoptSocialEntry(const FriendInfo& entry, const std::string& socialId) {
  adoptOwnEntry(entry);
  // Cannot be null here, because adoptOwnEntry() has just set it.
  CFriend& me = *m_player.getMineInfo();
  me.SetAvatarImagePath(TasksManager::getInstance().GetImageCacheFilePath() + me.GetJid().node() + ".png");
  Wallet::updateChips();
  Pictures::addToFacebookAvatarImageQueue(socialId);
  m_avatars.refreshMineAvatar();
}

void Friends::adoptGuestEntry(const FriendInfo& entry) {
  adoptOwnEntry(entry);
  // The card is published only when both name and picture are there; with either missing, just the
  // avatar is refreshed.
  if (m_player.guestName().empty() || m_player.guestAvatar().empty()) return m_avatars.refreshMineAvatar();
  m_avatars.setVcard(m_player.guestName(), m_player.guestAvatar());
}

void Friends::inviteFriends(const std::string& message, const std::vector<std::string>& socialIds) {
  // The callback keeps its own copy of the ids, as the caller's list may be gone when the answer
  // comes.
  FacebookHandler::getInstance().inviteFriend(message, socialIds, [socialIds](const Invite& result) {
    if (!result.failed) sendInviteList(socialIds);
  });
}

}  // namespace app
