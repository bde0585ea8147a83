#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/clock.h"
#include "server/budget.h"

namespace server {

// What one player may make the server keep, and make others receive: well above anything that the game's client asks
// for, so that only a crowd of accounts meets them, and then cannot bury a player in invitations or fill the server
// with tables. The limits are counted by account, on the server's thread.
class PlayerLimits {
 public:
  // The invitations that one private table holds: a player's friends are its circle's 19 and the six bots.
  static constexpr std::size_t kInvitationsAtATable = 32;
  // A player is pushed a burst of this many invitations, and after it one a second; the rest are not made.
  static constexpr std::int64_t kInvitationsInABurst = 8;
  // A player opens this many private tables at once, and after them one every 6 seconds.
  static constexpr std::int64_t kTablesInABurst = 10;
  static constexpr std::int64_t kSecondsForATable = 6;

  // Whether the player may be pushed another invitation now; it counts if so.
  bool admitInvitationTo(const std::string& guest, base::TimePoint now);
  // Whether the player may open another private table now; it counts if so.
  bool admitTableOf(const std::string& admin, base::TimePoint now);

 private:
  // Kept until whole again, so that they take no more room than the players who spend them of late. Those that are
  // whole are let go of whenever there are twice as many as after the last time, so that it costs little for each.
  struct Budgets {
    std::map<std::string, Budget, std::less<>> byPlayer;
    std::size_t afterPruning = 0;
  };

  static bool admit(Budgets& budgets, const std::string& player, std::int64_t cost, std::int64_t reserve,
                    base::TimePoint now);

  Budgets m_invited;
  Budgets m_tablesOpened;
};

}  // namespace server
