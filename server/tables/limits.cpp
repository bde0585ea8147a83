/*
 * Limits invitations by guest and new tables by admin, with a separate map of budgets for each,
 * both run through admit().
 */
#include "server/tables/limits.h"

namespace server {
namespace {

// Each budget fills by one a second, and an invitation costs one.
constexpr std::int64_t kPerSecond = 1;

}  // namespace

bool PlayerLimits::admitInvitationTo(const std::string& guest, base::TimePoint now) {
  return admit(m_invited, guest, 1, kInvitationsInABurst, now);
}

bool PlayerLimits::admitTableOf(const std::string& admin, base::TimePoint now) {
  // The reserve is 10 * 6 = 60 and a table costs 6: ten at once empty it, and six seconds pay for
  // the next.
  return admit(m_tablesOpened, admin, kSecondsForATable, kTablesInABurst * kSecondsForATable, now);
}

bool PlayerLimits::admit(Budgets& budgets, const std::string& player, std::int64_t cost, std::int64_t reserve,
                         base::TimePoint now) {
  auto found = budgets.byPlayer.find(player);
  if (found == budgets.byPlayer.end()) {
    // If 100 were left after the last pruning, the next comes when a new player finds 200 entries.
    // Dropping a whole budget loses nothing, as a new one starts with the same reserve.
    if (budgets.byPlayer.size() >= 2 * budgets.afterPruning) {
      std::erase_if(budgets.byPlayer, [now](const auto& entry) { return entry.second.isWhole(now); });
      budgets.afterPruning = budgets.byPlayer.size();
    }
    found = budgets.byPlayer.try_emplace(player, kPerSecond, reserve, now).first;
  }
  // A refusal spends nothing, so repeated tries do not delay the next yes.
  if (found->second.bytesAt(now) < cost) return false;
  found->second.spend(cost, now);
  return true;
}

}  // namespace server
