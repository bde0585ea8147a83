/*
 * Declares the free functions that choose an AppShell handler by a request's outcome. Where a
 * parameter stands ahead of `success`, it comes from the caller and not from the reply. The
 * functions without `success` carry no reply: they announce an event or, in one case, ask the app
 * something.
 */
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
// The caller must keep the id it asked for, since a refusal does not name it.
void achievementClaim(const std::string& claimedId, bool success, VYN_Tasks::ClaimAchievementStruct claim);
void achievementShare(bool success, const VYN_Tasks::ShareAchievementStruct& share);
void chatPhrases(bool success, const GamePdmsStruct& phrases);
void gameConfig(bool success, const VYN_Tasks::GameConfigStruct& config);
void playerCardRequested();
void playerCard(bool success, const VynPlayerStruct& card);
void coupon(bool success, const InviteCouponCodeStruct& coupon);
void testPurchase(bool success, const BuyForTestingStruct& purchase);
void tipsStored();
void networkChanged(bool reachable);

// The only function here that brings an answer back from the app.
bool isGuest();

}  // namespace protocol::to_app
