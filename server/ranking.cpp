/*
 * Keeps accounts sorted by the coins that they had when last placed, in a tree that can also count
 * the entries before a key. m_placedAt remembers those coins, because an entry's key can be
 * rebuilt only from them and not from the account's present coins. An account must be placed again
 * after its coins change, or its position stays the old one.
 */
#include "server/ranking.h"

#include <stdexcept>

namespace server {

bool Ranking::Before::operator()(const Entry& a, const Entry& b) const {
  // The JID settles ties, so two accounts with equal coins are different keys and both fit in the
  // tree.
  return a.coins != b.coins ? a.coins > b.coins : a.account->jid < b.account->jid;
}

bool Ranking::before(const Account& a, const Account& b) { return Before()({a.coins, &a}, {b.coins, &b}); }

// Each step that allocates comes before those that change anything, so a lack of memory leaves the order as it was.
void Ranking::place(const Account& account) {
  const auto placed = m_placedAt.find(&account);
  if (placed == m_placedAt.end()) {
    m_placedAt.emplace(&account, account.coins);
    try {
      m_order.insert({account.coins, &account});
    } catch (...) {
      m_placedAt.erase(&account);
      throw;
    }
    return;
  }
  if (placed->second == account.coins) return;
  // For a moment the account stands in the tree twice. Going from 500 to 700 coins, the entry for
  // 700 is added and then the one for 500 is removed.
  m_order.insert({account.coins, &account});
  m_order.erase({placed->second, &account});
  placed->second = account.coins;
}

std::size_t Ranking::placeOf(const Account& account) const {
  const auto placed = m_placedAt.find(&account);
  if (placed == m_placedAt.end()) throw std::logic_error("the account is not ranked");
  // order_of_key() counts the entries that stand before this one, which is 0 for the first.
  return m_order.order_of_key({placed->second, &account}) + 1;
}

std::vector<const Account*> Ranking::first(std::size_t count) const {
  std::vector<const Account*> accounts;
  for (auto entry = m_order.begin(); entry != m_order.end() && accounts.size() < count; ++entry) {
    accounts.push_back(entry->account);
  }
  return accounts;
}

}  // namespace server
