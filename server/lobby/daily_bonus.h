#pragma once

#include <optional>

#include "server/wire.h"

namespace server {

struct DailyBonus {
  Coins coins;
  xmpp::Element announcement;
};

// Marks today's bonus as taken and returns it, unless it had been. It grows for a week of days in a row; a missed day
// starts the week again.
std::optional<DailyBonus> takeDailyBonus(Account& account);

}  // namespace server
