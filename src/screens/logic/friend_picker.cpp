/*
 * Filters a friend list down to one kind and keeps the picks as ids in the order they were made.
 */
#include "screens/logic/friend_picker.h"

#include <algorithm>

namespace screens {
namespace {

// An empty id matches nobody, or all friends without one would pass for the same person. JIDs are
// compared without their resource.
bool isSamePerson(const CFriend& a, const CFriend& b) {
  return (!a.GetFriendId().empty() && a.GetFriendId() == b.GetFriendId()) ||
         (a.isGameFriend() && a.GetJid().bare() == b.GetJid().bare());
}

}  // namespace

bool FriendPicker::show(FriendList friends, LIST_TYPE kind, const CFriend* me) {
  std::erase_if(friends, [me](const FriendPtr& person) { return me && isSamePerson(*person, *me); });
  const bool found = !friends.empty();
  // This comes before the filter by kind, so friends of the other kind also cause the picks to be
  // dropped.
  if (found) clearPicks();

  std::erase_if(friends,
                [kind](const FriendPtr& person) { return person->isGameFriend() != (kind == LIST_TYPE::GameFriends); });
  m_shown = std::move(friends);
  m_kind = kind;
  return found;
}

std::string FriendPicker::idOf(const CFriend& person) const {
  return m_kind == LIST_TYPE::GameFriends ? person.GetJid().str() : person.GetFriendId();
}

bool FriendPicker::isPicked(const std::string& id) const { return std::ranges::find(m_picks, id) != m_picks.end(); }

void FriendPicker::pick(const std::string& id) {
  if (!isPicked(id)) m_picks.push_back(id);
}

void FriendPicker::pickAllShown() {
  clearPicks();
  for (const FriendPtr& person : m_shown) pick(idOf(*person));
}

}  // namespace screens
