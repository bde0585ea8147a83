#pragma once

#include <cstdint>

#include "base/message_loop.h"
#include "server/accounts.h"
#include "server/chance.h"
#include "server/wire.h"

namespace server {

// What the lobby and all tables share. Everything in it is used on the loop's thread only.
struct World {
  World(base::MessageLoop& serverLoop, Accounts& allAccounts, Clients& online, std::uint64_t seed)
      : loop(serverLoop), accounts(allAccounts), clients(online), dice(seed), whims(~seed) {}

  base::MessageLoop& loop;
  Accounts& accounts;
  Clients& clients;
  Dice dice;
  Chance whims;  // The bots' own, so that what they fancy never shifts the dice.
};

}  // namespace server
