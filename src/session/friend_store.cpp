#include "session/friend_store.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"

namespace {

enum class Group { Online, PlaysTheGame, SocialNetworkOnly };

Group groupOf(const CFriend& person) {
  if (person.isOnline()) return Group::Online;
  return person.isGameFriend() ? Group::PlaysTheGame : Group::SocialNetworkOnly;
}

bool goesBefore(const FriendPtr& a, const FriendPtr& b) {
  if (groupOf(*a) != groupOf(*b)) return groupOf(*a) < groupOf(*b);
  return a->GetFriendName() < b->GetFriendName();
}

bool hasAccount(const CFriend& person, const xmpp::Jid& jid) {
  return jid.isValid() && person.GetJid().bareEquals(jid);
}

bool isSamePerson(const CFriend& stored, const CFriend& newcomer) {
  if (!stored.GetFriendId().empty()) return stored.GetFriendId() == newcomer.GetFriendId();
  if (stored.isGameFriend() && newcomer.isGameFriend()) return hasAccount(stored, newcomer.GetJid());
  return newcomer.GetFriendId().empty();
}

void absorb(CFriend& stored, const CFriend& newcomer) {
  if (stored.GetJid().isEmpty()) stored.SetJid(newcomer.GetJid());
  if (newcomer.isGameFriend()) stored.setStatus(newcomer.status());
  if (stored.GetFriendId().empty() && hasAccount(stored, newcomer.GetJid())) {
    stored.SetFriendId(newcomer.GetFriendId());
    stored.SetFriendName(newcomer.GetFriendName());
  }
  if (!newcomer.isMe()) {
    stored.setXp(newcomer.xp());
    stored.setMoney(newcomer.money());
    stored.setLevel(newcomer.level());
  }
}

FriendPtr firstOf(const FriendList& friends, auto matches) {
  const auto found = std::ranges::find_if(friends, [&](const FriendPtr& each) { return matches(*each); });
  return found == friends.end() ? nullptr : *found;
}

FriendList sortedOf(const FriendList& friends, auto matches) {
  FriendList list;
  std::ranges::copy_if(friends, std::back_inserter(list), [&](const FriendPtr& each) { return matches(*each); });
  std::ranges::stable_sort(list, goesBefore);
  return list;
}

}  // namespace

FriendPtr CFriendStore::AddFriend(FriendPtr newcomer) {
  FriendPtr kept = firstOf(m_friends, [&](const CFriend& each) { return isSamePerson(each, *newcomer); });
  if (kept) {
    absorb(*kept, *newcomer);
    std::erase(m_friends, kept);
  } else {
    kept = std::move(newcomer);
  }
  AddFriendToSortedList(m_friends, kept);
  return kept;
}

void CFriendStore::AddFriendToSortedList(FriendList& list, FriendPtr newcomer) {
  // No binary search: statuses change in place, so the list need not be in order any more.
  const auto place = std::ranges::find_if(list, [&](const FriendPtr& each) { return goesBefore(newcomer, each); });
  list.insert(place, std::move(newcomer));
}

FriendPtr CFriendStore::GetFriend(const std::string& id) const {
  return firstOf(m_friends, [&](const CFriend& each) { return each.GetFriendId() == id; });
}

FriendPtr CFriendStore::GetFriendByJabberId(const xmpp::Jid& jid) const {
  return firstOf(m_friends, [&](const CFriend& each) { return hasAccount(each, jid); });
}

FriendPtr CFriendStore::GetFriendByNode(const std::string& node) const {
  return firstOf(m_friends, [&](const CFriend& each) { return each.GetJid().node() == node; });
}

FriendList CFriendStore::GetFriendList() const {
  return sortedOf(m_friends, [](const CFriend& each) { return !each.isMe(); });
}

FriendList CFriendStore::GetFriendListContainingString(const std::string& text) const {
  const std::string wanted = base::toLower(text);
  return sortedOf(m_friends, [&](const CFriend& each) {
    return base::toLower(each.GetFriendName()).find(wanted) != std::string::npos;
  });
}

FriendList CFriendStore::GetFriendsLeaderBoard() const {
  return sortedOf(m_friends, [](const CFriend&) { return true; });
}

void CFriendStore::RemoveFriend(const std::string& jid) {
  const xmpp::Jid account(jid);
  std::erase_if(m_friends, [&](const FriendPtr& each) { return hasAccount(*each, account); });
}
