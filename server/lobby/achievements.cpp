/*
 * Works out how far each achievement has come from the account's career counters and from the sets
 * of ids that mark what the player has been told of, claimed and shared. No status is stored:
 * statusOf() derives it afresh for the list, for the pushes and for the check before a reward is
 * paid. A reached achievement goes from unlocked to claimed to shared, one request a step.
 * Claiming and sharing change the account in memory and return the coins, which the caller adds
 * and saves.
 */
#include "server/lobby/achievements.h"

#include <algorithm>

#include "server/addresses.h"

namespace server {
namespace {

// The counter is a pointer to a member of Career, so one progress() serves every row of the table.
struct Achievement {
  const char* id;  // Also numbers its icon.
  const char* name;
  const char* description;
  std::int64_t Career::*count;
  std::int64_t goal;
  Coins reward;
  // Shows the achievement as locked until its counter first leaves zero, instead of in progress
  // from the start.
  bool lockedAtZero = false;

  // Capped at the goal, which is what lets isReached() compare for equality: 12 ladders of 10
  // count as 10.
  std::int64_t progress(const Account& account) const { return std::min(account.career.*count, goal); }
  bool isReached(const Account& account) const { return progress(account) == goal; }
  // A whole-number fifth: 500 gives 100, and 10,000 gives 2,000.
  Coins shareReward() const { return reward / 5; }
};

// The ids are what accounts keep in their sets, so an id given to another achievement would carry
// over who had claimed it.
constexpr Achievement kAchievements[] = {
    {"1", "Welcome", "Join the game", &Career::logins, 1, 500},
    {"2", "First Steps", "Finish a classic game", &Career::classicGames, 1, 500},
    {"3", "Climber", "Climb 10 ladders", &Career::ladders, 10, 1000},
    {"4", "Good Guess", "Win 25 dice bets", &Career::betsWon, 25, 1000},
    {"5", "Bully", "Land on a rival 5 times", &Career::gotiPeetnas, 5, 1500},
    {"6", "Jackpot", "Share in 3 jackpots", &Career::jackpots, 3, 2000},
    {"7", "Snake Charmer", "Play 10 endless rounds", &Career::endlessRounds, 10, 2500},
    {"8", "Champion", "Win 10 classic games", &Career::potsWon, 10, 10'000, true},
};

constexpr std::int64_t kClaimXp = 10;

// The latest step is tested first, because a claimed or shared achievement is still a reached one
// and would otherwise show as unlocked again.
const char* statusOf(const Achievement& achievement, const Account& account) {
  if (account.shared.contains(achievement.id)) return "shared";
  if (account.claimed.contains(achievement.id)) return "claimed";
  if (achievement.isReached(account)) return "unlocked";
  return achievement.lockedAtZero && achievement.progress(account) == 0 ? "locked" : "inprogress";
}

// Guards both rewards: once a step is marked the status has moved on, so asking a second time
// fails here and pays nothing.
const Achievement& withStatus(const Account& account, const std::string& id, std::string_view status) {
  const auto* found = std::ranges::find(kAchievements, id, &Achievement::id);
  require(found != std::end(kAchievements), "There is no such achievement.");
  require(statusOf(*found, account) == status, "This reward cannot be collected now.");
  return *found;
}

// Returns the new group, so that the list can add its further fields to the same one, while the
// progress push leaves it as it is.
xmpp::Element& addProgress(xmpp::Element& query, const Achievement& achievement, const Account& account) {
  return addGroup(query, "achievement",
                  {{"id", achievement.id},
                   {"progress_numerator", achievement.progress(account)},
                   {"progress_denominator", achievement.goal}});
}

}  // namespace

xmpp::Element achievementList(const Account& account, const std::string& webAddress) {
  xmpp::Element query = makeQuery("vyn:iq:achievement");
  for (const Achievement& achievement : kAchievements) {
    addFields(addProgress(query, achievement, account),
              {{"name", achievement.name},
               {"description", achievement.description},
               {"url", webAddress + "/achievements/" + achievement.id + ".png"},
               {"status", statusOf(achievement, account)},
               {"reward", achievement.reward},
               {"share_reward", achievement.shareReward()},
               {"xp", kClaimXp}});
  }
  return query;
}

void pushAchievements(Clients& clients, Account& account) {
  // Leaving before anything is marked keeps the news for a player who is offline until a later
  // call finds them online.
  if (!clients.isOnline(account.jid)) return;
  xmpp::Element progress = makeQuery("vyn:iq:achievementsprogress");
  for (const Achievement& achievement : kAchievements) addProgress(progress, achievement, account);
  clients.push(account.jid, kGameService, progress);

  for (const Achievement& achievement : kAchievements) {
    const std::string_view status = statusOf(achievement, account);
    // An unlocked one is news only when its id is new to the announced set. One that starts locked
    // is sent on every call while in progress, such as Champion at 3 wins of 10, so the client
    // learns that it is no longer locked.
    const bool isNews = status == "unlocked" ? account.announced.insert(achievement.id).second
                                             : status == "inprogress" && achievement.lockedAtZero;
    if (!isNews) continue;
    clients.push(account.jid, kGameService,
                 makeQuery("vyn:iq:achievementstatus", {{"id", achievement.id},
                                                        {"name", achievement.name},
                                                        {"title", achievement.description},
                                                        {"money", achievement.reward},
                                                        {"xp", kClaimXp},
                                                        {"status", status}}));
  }
}

// The check throws before the account is touched, so a refused claim changes nothing. The
// experience is added here, the coins by the caller.
Coins claimAchievement(Account& account, const std::string& id) {
  const Achievement& achievement = withStatus(account, id, "unlocked");
  account.claimed.insert(id);
  raise(account.career.xp, kClaimXp);
  return achievement.reward;
}

// Needs the claim first: Climber pays 1,000 when claimed and then 200 when shared, without further
// experience.
Coins shareAchievement(Account& account, const std::string& id) {
  const Achievement& achievement = withStatus(account, id, "claimed");
  account.shared.insert(id);
  return achievement.shareReward();
}

}  // namespace server
