#pragma once

#include "records/leaderboard_records.h"
#include "session/friend_info.h"
#include "session/friend_store.h"
#include "session/session_signals.h"
#include "session/xmpp_client_settings.h"

// The controller's store of friends, as the contacts push and the leaderboard fill it. Game thread only.
class SessionFriends {
 public:
  SessionFriends(const XmppClientSettings& settings, SessionSignals& signals)
      : m_settings(settings), m_signals(signals) {}

  FriendList GetFriendList() const { return m_store.GetFriendList(); }
  FriendList GetFriendsLeaderBoard() const { return m_store.GetFriendsLeaderBoard(); }
  // Merges the batch a moment later, then announces it.
  void OnFriendsList(const FriendInfoStrct& batch);
  void OnLeaderBoardReceived(bool success, const LeaderBoardInfo& board);
  void Clear() { m_store.ClearStore(); }

 private:
  void MergeFriend(const FriendInfo& entry);

  const XmppClientSettings& m_settings;
  SessionSignals& m_signals;
  CFriendStore m_store;
};
