#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "session/friend.h"

// Friends in the order they are shown: those online, then those who play the game, then the rest, each group by name.
// Lists are sorted afresh when asked for, because a status may change in place. Game thread only.
//
// A friend's place in the store is fixed when it is stored, by its group and name then; lookups by id and by account
// go through indexes, so that a list of thousands costs each friend a few steps, not a walk past all the others.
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
  void ClearStore();

 private:
  // Where a friend stands: its group and name when it was stored, then the order of storing, so that a newcomer goes
  // behind every friend equal to it.
  struct Place {
    int group;
    std::string name;
    std::uint64_t serial;
    auto operator<=>(const Place&) const = default;
  };
  // The keys that it was indexed by, which are the ones to take it out by.
  struct Entry {
    FriendPtr person;
    std::string id;
    std::string account;  // The bare JID; empty when it has none.
  };
  using Friends = std::map<Place, Entry>;
  using Stored = Friends::const_iterator;
  struct InStoreOrder {
    bool operator()(Stored a, Stored b) const { return a->first < b->first; }
  };
  using Matches = std::set<Stored, InStoreOrder>;
  using Index = std::map<std::string, Matches, std::less<>>;

  // The first stored friend who is the same person as the newcomer, or the end.
  Stored findSamePerson(const CFriend& newcomer) const;
  Stored store(FriendPtr person);
  void unstore(Stored stored);
  FriendList sortedOf(auto matches) const;

  Friends m_friends;
  Index m_byId;       // Every friend, an empty id too.
  Index m_byAccount;  // Those who play the game.
  Matches m_unknown;  // Those with neither an id nor an account.
  std::uint64_t m_serials = 0;
};
