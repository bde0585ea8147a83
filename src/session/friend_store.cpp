/*
 * Keeps friends in one ordered map and finds them through indexes that hold iterators into it.
 * AddFriend looks for the same person through the indexes; a match is taken out, merged with the
 * newcomer and stored again, because the merge may change its group, name, id or account. Every
 * entry holds copies of the keys it was filed under, so a friend whose fields change later can
 * still be taken out. Lists walk the map and are then sorted by the friends' present state.
 */
#include "session/friend_store.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/text.h"

namespace {

// The order of the enumerators is the order of display: goesBefore compares them, and store casts
// them to the group number of a Place.
enum class Group { Online, PlaysTheGame, SocialNetworkOnly };

Group groupOf(const CFriend& person) {
  if (person.isOnline()) return Group::Online;
  return person.isGameFriend() ? Group::PlaysTheGame : Group::SocialNetworkOnly;
}

// Names compare by character code, so within a group "Zoe" comes before "adam".
bool goesBefore(const FriendPtr& a, const FriendPtr& b) {
  if (groupOf(*a) != groupOf(*b)) return groupOf(*a) < groupOf(*b);
  return a->GetFriendName() < b->GetFriendName();
}

bool hasAccount(const CFriend& person, const xmpp::Jid& jid) {
  return jid.isValid() && person.GetJid().bareEquals(jid);
}

// The stored object survives, so pointers held elsewhere see the merged data. A status is taken
// only from a newcomer with an account. Id and name are taken only if the stored friend has no id
// and the accounts agree, which they also do when the line above has just copied a valid JID.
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

std::string accountOf(const CFriend& person) {
  return person.isGameFriend() ? person.GetJid().bare().str() : std::string();
}

}  // namespace

FriendPtr CFriendStore::AddFriend(FriendPtr newcomer) {
  const Stored same = findSamePerson(*newcomer);
  if (same == m_friends.end()) {
    store(newcomer);
    return newcomer;
  }
  // This copy must come before unstore, which destroys the entry that `same` points to.
  FriendPtr kept = same->second.person;
  unstore(same);
  absorb(*kept, *newcomer);
  store(kept);
  return kept;
}

// The same person is the first in store order of: one with the newcomer's id; one with its account and no id; and,
// when the newcomer has no id either, one with no id, unless both have accounts.
CFriendStore::Stored CFriendStore::findSamePerson(const CFriend& newcomer) const {
  // Each set is in store order, so the first match in each is enough, and the least of these at
  // most three is the first overall.
  std::vector<Stored> candidates;
  const auto firstOf = [&](const Matches& matches, auto wanted) {
    const auto found = std::ranges::find_if(matches, wanted);
    if (found != matches.end()) candidates.push_back(*found);
  };
  const auto in = [](const Index& index, const std::string& key) -> const Matches& {
    static const Matches none;
    const auto found = index.find(key);
    return found == index.end() ? none : found->second;
  };
  const auto anyone = [](Stored) { return true; };

  const std::string& id = newcomer.GetFriendId();
  const std::string account = accountOf(newcomer);
  if (!id.empty()) firstOf(in(m_byId, id), anyone);
  if (!account.empty()) firstOf(in(m_byAccount, account), [](Stored each) { return each->second.id.empty(); });
  // A newcomer without an id or account matches anyone without an id. One with an account, say
  // a@x, may here match only a friend with neither, since an id-less b@x is somebody else.
  if (id.empty()) firstOf(account.empty() ? in(m_byId, id) : m_unknown, anyone);
  return candidates.empty() ? m_friends.end() : *std::ranges::min_element(candidates, InStoreOrder());
}

CFriendStore::Stored CFriendStore::store(FriendPtr person) {
  // This reference outlives the move of `person` below, which moves the pointer and not the
  // friend, so the id and account can still be read through it.
  const CFriend& stored = *person;
  Place place{.group = static_cast<int>(groupOf(stored)), .name = stored.GetFriendName(), .serial = ++m_serials};
  const Stored at =
      m_friends.emplace(std::move(place), Entry{std::move(person), stored.GetFriendId(), accountOf(stored)}).first;
  const Entry& entry = at->second;
  m_byId[entry.id].insert(at);
  if (!entry.account.empty()) {
    m_byAccount[entry.account].insert(at);
  } else if (entry.id.empty()) {
    m_unknown.insert(at);
  }
  return at;
}

// The friend must be in the store: the index lookups are not checked for a miss.
void CFriendStore::unstore(Stored stored) {
  const auto leave = [stored](Index& index, const std::string& key) {
    const auto group = index.find(key);
    group->second.erase(stored);
    // GetFriend and GetFriendByJabberId take the first of a set without testing for emptiness, so
    // no empty set may stay behind.
    if (group->second.empty()) index.erase(group);
  };
  const Entry& entry = stored->second;
  leave(m_byId, entry.id);
  if (!entry.account.empty()) {
    leave(m_byAccount, entry.account);
  } else if (entry.id.empty()) {
    m_unknown.erase(stored);
  }
  // This comes last: the sets order their iterators by reading the map's entries, and the keys
  // used above live in this one.
  m_friends.erase(stored);
}

FriendList CFriendStore::sortedOf(auto matches) const {
  FriendList list;
  for (const auto& [place, entry] : m_friends) {
    if (matches(*entry.person)) list.push_back(entry.person);
  }
  // The map still has the groups and names from the time of storing. A friend stored offline who
  // has since come online moves up here, and equals keep their store order.
  std::ranges::stable_sort(list, goesBefore);
  return list;
}

void CFriendStore::AddFriendToSortedList(FriendList& list, FriendPtr newcomer) {
  // No binary search: statuses change in place, so the list need not be in order any more.
  const auto place = std::ranges::find_if(list, [&](const FriendPtr& each) { return goesBefore(newcomer, each); });
  list.insert(place, std::move(newcomer));
}

// An empty id is a key like the others and gives the first friend stored without one.
FriendPtr CFriendStore::GetFriend(const std::string& id) const {
  const auto found = m_byId.find(id);
  return found == m_byId.end() ? nullptr : (*found->second.begin())->second.person;
}

FriendPtr CFriendStore::GetFriendByJabberId(const xmpp::Jid& jid) const {
  if (!jid.isValid()) return nullptr;
  const auto found = m_byAccount.find(jid.bare().str());
  return found == m_byAccount.end() ? nullptr : (*found->second.begin())->second.person;
}

FriendPtr CFriendStore::GetFriendByNode(const std::string& node) const {
  const auto found =
      std::ranges::find_if(m_friends, [&](const auto& each) { return each.second.person->GetJid().node() == node; });
  return found == m_friends.end() ? nullptr : found->second.person;
}

FriendList CFriendStore::GetFriendList() const {
  return sortedOf([](const CFriend& each) { return !each.isMe(); });
}

FriendList CFriendStore::GetFriendListContainingString(const std::string& text) const {
  const std::string wanted = base::toLower(text);
  return sortedOf(
      [&](const CFriend& each) { return base::toLower(each.GetFriendName()).find(wanted) != std::string::npos; });
}

FriendList CFriendStore::GetFriendsLeaderBoard() const {
  return sortedOf([](const CFriend&) { return true; });
}

void CFriendStore::RemoveFriend(const std::string& jid) {
  const xmpp::Jid account(jid);
  if (!account.isValid()) return;
  const auto found = m_byAccount.find(account.bare().str());
  if (found == m_byAccount.end()) return;
  // A copy, because unstore erases from the indexed set and drops it once it is empty.
  const Matches leaving = found->second;
  for (const Stored each : leaving) unstore(each);
}

void CFriendStore::ClearStore() {
  m_byId.clear();
  m_byAccount.clear();
  m_unknown.clear();
  m_friends.clear();
}
