#pragma once

#include <string>
#include <vector>

#include "session/friend.h"

// Which friends a list shows.
enum class LIST_TYPE { None = 0, GameFriends = 1, SocialFriends = 2 };

namespace screens {

// The friends who are shown for picking, and those who have been picked. Friends who play are picked by their JID, the
// others by their social-network id.
class FriendPicker {
 public:
  // Keeps those of the kind, in their order and without the player `me`, who may be null. Tells whether there was
  // anyone besides the player, of whatever kind; only then are the picks dropped.
  bool show(FriendList friends, LIST_TYPE kind, const CFriend* me);
  const FriendList& shown() const { return m_shown; }

  std::string idOf(const CFriend& person) const;
  // In the order of picking.
  const std::vector<std::string>& picks() const { return m_picks; }
  bool isPicked(const std::string& id) const;
  void pick(const std::string& id);
  void unpick(const std::string& id) { std::erase(m_picks, id); }
  void pickAllShown();
  void clearPicks() { m_picks.clear(); }

 private:
  LIST_TYPE m_kind = LIST_TYPE::None;
  FriendList m_shown;
  std::vector<std::string> m_picks;
};

}  // namespace screens
