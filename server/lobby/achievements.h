#pragma once

#include <string>

#include "server/wire.h"

namespace server {

// The reply to a request for the list; the icons lie below `webAddress`.
xmpp::Element achievementList(const Account& account, const std::string& webAddress);

// Sends the progress, and announces once each achievement that has been reached.
void pushAchievements(Clients& clients, Account& account);

// Each marks the step as taken and returns its reward, or throws a Refusal.
Coins claimAchievement(Account& account, const std::string& id);
Coins shareAchievement(Account& account, const std::string& id);

}  // namespace server
