#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "server/accounts.h"
#include "server/chance.h"
#include "server/rules/roll.h"

// Who the bots are and what they fancy. A bot has an account like anybody else and sits at one table at a time.
namespace server {

// Gives the regulars their accounts, if they have none yet.
void enrolBots(Accounts& accounts);
// Where the bot with this node stands among the regulars, from 0; nothing for anybody else.
std::optional<unsigned> placeAmongRegulars(std::string_view node);
// Whether this is one of the bots whom every social player has as a friend.
bool isBotFriend(const Account& account);
// Those bots.
std::vector<Account*> botFriends(Accounts& accounts);
// A bot who sits nowhere; a new one when all are busy.
Account& recruitBot(Accounts& accounts, Chance& whims);
// Bots never go broke: the house refills a wallet that is too thin for a few games at these stakes, and the
// leaderboards see it at once.
void fundBot(Accounts& accounts, Account& bot, const Stakes& stakes);

std::vector<Spot> chooseBets(Chance& whims);
// What the mover, if a bot, says about the roll, if anything.
std::optional<std::string_view> remarkOn(const Roll& roll, Chance& whims);

}  // namespace server
