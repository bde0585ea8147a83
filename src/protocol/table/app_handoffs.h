#pragma once

// Where the facade's account requests end: each function takes a task's result, on the game thread, to `AppShell`.

#include <string>

#include "protocol/account/achievement_records.h"
#include "protocol/account/coupon_records.h"
#include "records/config_records.h"
#include "records/leaderboard_records.h"
#include "records/shop_records.h"

namespace protocol::to_app {

void leaderBoard(bool show, bool success, LeaderBoardInfo board);
void globalLeaderBoard(bool show, bool success, LeaderBoardInfo board);
void achievementList(bool success, VYN_Tasks::AchievementsStruct list);
void achievementClaim(const std::string& claimedId, bool success, VYN_Tasks::ClaimAchievementStruct claim);
void achievementShare(bool success, VYN_Tasks::ShareAchievementStruct share);
void chatPhrases(bool success, GamePdmsStruct phrases);
void gameConfig(bool success, VYN_Tasks::GameConfigStruct config);
void playerCardRequested();
void playerCard(bool success, VynPlayerStruct card);
void coupon(bool success, InviteCouponCodeStruct coupon);
void testPurchase(bool success, BuyForTestingStruct purchase);
void tipsStored();
void networkChanged(bool reachable);

bool isGuest();

}  // namespace protocol::to_app
