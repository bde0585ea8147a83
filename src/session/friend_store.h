#pragma once

#include <string>

#include "session/friend.h"

// Friends in the order they are shown: those online, then those who play the game, then the rest, each group by name.
// Lists are sorted afresh when asked for, because a status may change in place. Game thread only.
class CFriendStore {
 public:
  // Inserts the friend, or merges it into the stored one who is the same person. Returns the one in the store.
  FriendPtr AddFriend(FriendPtr newcomer);
  // Inserts behind every friend that compares equal.
  static void AddFriendToSortedList(FriendList& list, FriendPtr newcomer);

  // Each gives the first match, or null.
  FriendPtr GetFriend(const std::string& id) const;
  FriendPtr GetFriendByJabberId(const xmpp::Jid& jid) const;
  FriendPtr GetFriendByJabberId(const std::string& jid) const { return GetFriendByJabberId(xmpp::Jid(jid)); }
  FriendPtr GetFriendByNode(const std::string& node) const;

  // Everyone but the player.
  FriendList GetFriendList() const;
  // Everyone whose name contains the text, whatever the case of ASCII letters.
  FriendList GetFriendListContainingString(const std::string& text) const;
  FriendList GetFriendsLeaderBoard() const;
  FriendList GetGlobalLeaderBoard() const { return {}; }

  // Removes every friend with that bare JID.
  void RemoveFriend(const std::string& jid);
  void ClearStore() { m_friends.clear(); }

 private:
  FriendList m_friends;
};
