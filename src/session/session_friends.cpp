/*
 * Fills the friend store from two sources, the contacts push and the leaderboard, and announces
 * the outcome through the signals. A contacts batch is copied and merged in a later step on the
 * game thread, whereas a leaderboard is stored at once, before its two lists go out.
 */
#include "session/session_friends.h"

#include "base/numbers.h"

namespace {

constexpr const char* kOffline = "offline";

// The user may be the bare id or the id behind `fb_`: for id 123, both 123 and fb_123 match.
bool isOwnId(const std::string& socialId, const std::string& user) {
  return user == socialId || user == "fb_" + socialId;
}

}  // namespace

void SessionFriends::OnFriendsList(const FriendInfoStrct& batch) {
  m_signals.Post([this, batch] {
    for (const FriendInfo& entry : batch.friends) MergeFriend(entry);
    m_signals.SignalFriendsInfo.emit(batch.friends, batch.end);
  });
}

void SessionFriends::MergeFriend(const FriendInfo& entry) {
  if (entry.fb_id.empty()) return;
  FriendPtr known = m_store.GetFriend(entry.fb_id);
  if (!known) {
    // The player's own entry is left out, but only an entry not yet in the store is tested.
    if (isOwnId(entry.fb_id, m_settings.user)) return;
    known = m_store.AddFriend(std::make_shared<CFriend>(entry.name, entry.fb_id, entry.jabber_id, kOffline));
  }
  if (known->setStatus(entry.status)) m_signals.SignalFriendStatusRepeated.emit(known);
}

void SessionFriends::OnLeaderBoardReceived(bool success, const LeaderBoardInfo& board) {
  if (!success) return;
  for (const LeaderInfoStruct& row : board.rows) {
    const bool isMe = xmpp::Jid(row.user).node() == m_settings.user;
    const FriendPtr leader = isMe ? std::make_shared<CurrentUser>(row.name, row.user, row.user, "")
                                  : std::make_shared<CFriend>(row.name, row.user, row.user, kOffline);
    leader->setMoney(base::toInt64(row.money));
    leader->setLevel(base::toInt(row.level));
    m_store.AddFriend(leader);
  }
  m_signals.SignalFriendsLeaderBoard.emit(GetFriendsLeaderBoard());
  m_signals.SignalFriendList.emit(GetFriendList());
}
