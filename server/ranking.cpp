#include "server/ranking.h"

#include <stdexcept>

namespace server {

bool Ranking::Before::operator()(const Entry& a, const Entry& b) const {
  return a.coins != b.coins ? a.coins > b.coins : a.account->jid < b.account->jid;
}

bool Ranking::before(const Account& a, const Account& b) { return Before()({a.coins, &a}, {b.coins, &b}); }

void Ranking::place(const Account& account) {
  const auto [placed, isNew] = m_placedAt.try_emplace(&account, account.coins);
  if (!isNew) {
    if (placed->second == account.coins) return;
    m_order.erase({placed->second, &account});
    placed->second = account.coins;
  }
  m_order.insert({account.coins, &account});
}

std::size_t Ranking::placeOf(const Account& account) const {
  const auto placed = m_placedAt.find(&account);
  if (placed == m_placedAt.end()) throw std::logic_error("the account is not ranked");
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
