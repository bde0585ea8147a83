#pragma once

#include <string_view>

#include "server/wire.h"

namespace server {

// Sends the player's coins and level, and the tables on offer.
void pushWallet(Clients& clients, const Account& account, std::string_view message = {});

}  // namespace server
