#pragma once

#include <string>

#include "server/wire.h"

// Stand-in coins, which cost nothing.
namespace server {

xmpp::Element productList(const std::string& webAddress);

// Marks a receipt, given in Base64, as used and returns the coins that it bought. Throws a Refusal, with the code for a
// conflict when the player has used it before.
Coins redeemReceipt(Account& account, const std::string& token);

}  // namespace server
