#pragma once

#include <cstddef>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <unordered_map>
#include <vector>

#include "server/account.h"

namespace server {

// Accounts in the order of the leaderboards: the richest first, and among equals the first JID. It finds an account's
// place and the first few accounts in a time that grows with the logarithm of their number, not with the number.
// Each account is placed by the coins that it had when last placed.
class Ranking {
 public:
  // Places the account by its coins now, whether or not it was placed before.
  void place(const Account& account);
  // From 1.
  std::size_t placeOf(const Account& account) const;
  // The first `count` accounts, in order.
  std::vector<const Account*> first(std::size_t count) const;
  std::size_t size() const { return m_order.size(); }

  // Whether `a` stands before `b`, by their coins now.
  static bool before(const Account& a, const Account& b);

 private:
  struct Entry {
    Coins coins;
    const Account* account;
  };
  struct Before {
    bool operator()(const Entry& a, const Entry& b) const;
  };

  __gnu_pbds::tree<Entry, __gnu_pbds::null_type, Before, __gnu_pbds::rb_tree_tag,
                   __gnu_pbds::tree_order_statistics_node_update>
      m_order;
  std::unordered_map<const Account*, Coins> m_placedAt;
};

}  // namespace server
