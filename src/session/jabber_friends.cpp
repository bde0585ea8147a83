// How pushes and leaderboards fill the controller's store of friends.

#include "base/numbers.h"
#include "session/jabber.h"

namespace {

constexpr const char* kOffline = "offline";

bool isOwnId(const std::string& socialId, const std::string& user) {
  return user == socialId || user == "fb_" + socialId;
}

}  // namespace

void CJabber::OnFriendsList(const FriendInfoStrct& batch) {
  Post([this, batch] {
    for (const FriendInfo& entry : batch.friends) MergeFriend(entry);
    SignalFriendsInfo.emit(batch.friends, batch.end);
  });
}

void CJabber::MergeFriend(const FriendInfo& entry) {
  if (entry.fb_id.empty()) return;
  FriendPtr known = m_friends.GetFriend(entry.fb_id);
  if (!known) {
    if (isOwnId(entry.fb_id, m_settings->user)) return;
    known = m_friends.AddFriend(std::make_shared<CFriend>(entry.name, entry.fb_id, entry.jabber_id, kOffline));
  }
  if (known->setStatus(entry.status)) SignalFriendStatusRepeated.emit(known);
}

void CJabber::OnLeaderBoardReceived(bool success, const LeaderBoardInfo& board) {
  if (!success) return;
  for (const LeaderInfoStruct& row : board.rows) {
    const bool isMe = xmpp::Jid(row.user).node() == m_settings->user;
    const FriendPtr leader = isMe ? std::make_shared<CurrentUser>(row.name, row.user, row.user, "")
                                  : std::make_shared<CFriend>(row.name, row.user, row.user, kOffline);
    leader->setMoney(base::toInt64(row.money));
    leader->setLevel(base::toInt(row.level));
    m_friends.AddFriend(leader);
  }
  SignalFriendsLeaderBoard.emit(GetFriendsLeaderBoard());
  SignalFriendList.emit(GetFriendList());
}
