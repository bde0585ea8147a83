/*
 * Keeps a fixed list of regular bots, finds bots for tables, refills their wallets and draws their
 * bets and remarks. A regular's place in the list settles its past, its number among the regulars
 * and whether it is a friend. The JID made from its name is the link to its account, so a changed
 * name means a new account. Randomness comes from the caller's Chance alone, so the order of the
 * draws matters for repeating a run.
 */
#include "server/bots.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "base/text.h"
#include "server/addresses.h"

namespace server {
namespace {

// In the order of the avatars, whose faces they get.
constexpr std::array<std::string_view, 12> kNames{"Meera", "Kabir", "Tara",  "Rohan", "Zoya",  "Dev",
                                                  "Isha",  "Arjun", "Leela", "Farid", "Nisha", "Vikram"};
constexpr std::size_t kFriendCount = 6;

std::string jidOf(std::string_view node) { return base::toLower(node) + "@" + std::string(kBotDomain); }

}  // namespace

void enrolBots(Accounts& accounts) {
  // Unequal pasts, so that a first look at the leaderboard has something to show.
  constexpr Coins kCoinsStep = 2750;
  constexpr std::int64_t kXpStep = 70;
  for (int seniority = 0; const std::string_view name : kNames) {
    // Counted before the check, so that a bot's past depends on its place in the list alone: Tara,
    // the third, gets 8250 coins on top and 210 xp, whoever else is enrolled already.
    ++seniority;
    if (accounts.find(jidOf(name))) continue;
    Account& bot = accounts.add(jidOf(name), std::string(name));
    bot.coins += kCoinsStep * seniority;
    bot.career.xp = kXpStep * seniority;
    accounts.place(bot);
  }
}

std::optional<unsigned> placeAmongRegulars(std::string_view node) {
  // Only the names are lowered, so the node must come in lower case: "tara" gives 2, "Tara"
  // nothing.
  const auto found = std::ranges::find(kNames, node, [](std::string_view name) { return base::toLower(name); });
  return found != kNames.end() ? std::optional<unsigned>(found - kNames.begin()) : std::nullopt;
}

bool isBotFriend(const Account& account) {
  return std::any_of(kNames.begin(), kNames.begin() + kFriendCount,
                     [&](std::string_view name) { return account.jid == jidOf(name); });
}

std::vector<Account*> botFriends(Accounts& accounts) {
  std::vector<Account*> friends;
  for (const std::string_view name : std::span(kNames).first(kFriendCount)) {
    if (Account* bot = accounts.find(jidOf(name))) friends.push_back(bot);
  }
  return friends;
}

// The friends are kept for invitations. Only the bots are looked at, so that seating one costs no more as players come.
Account& recruitBot(Accounts& accounts, Chance& whims) {
  std::vector<Account*> idle;
  for (const auto& [jid, bot] : accounts.bots()) {
    if (bot->table.empty() && !isBotFriend(*bot)) idle.push_back(bot);
  }
  if (!idle.empty()) return *whims.pick(idle);

  // Each added account raises the size and none is removed, so no two recruits get the same
  // number.
  const std::string name = std::string(whims.pick(kNames)) + std::to_string(accounts.size());
  return accounts.add(jidOf(name), name);
}

void fundBot(Accounts& accounts, Account& bot, const Stakes& stakes) {
  constexpr Coins kGamesInHand = 3;
  const Coins needed = kGamesInHand * entryMinimum(stakes);
  if (bot.coins >= needed) return;
  // Set, not added to: with an entry minimum of 500, a wallet of 1499 becomes 11500, while one of
  // 1500 is left alone.
  bot.coins = needed + Accounts::kStartingCoins;
  accounts.place(bot);
}

std::vector<Spot> chooseBets(Chance& whims) {
  std::vector<Spot> spots;
  for (const BetKind kind : kBetKinds) {
    // Each kind has an even chance of its own, so there may be no bets at all.
    if (whims.oneIn(2)) spots.push_back({kind, kind == BetKind::Number ? whims.between(1, kLastSquare) : 0});
  }
  return spots;
}

std::optional<std::string_view> remarkOn(const Roll& roll, Chance& whims) {
  static constexpr std::array kGlad{"Ha ha!", "Lucky me!", "Up we go!"};
  static constexpr std::array kSorry{"Oh no!", "Ouch!", "Not again!"};
  static constexpr std::array kCheeky{"Watch out!", "Sorry!", "Thanks!"};
  // The first match wins, so a roll with both a bite and a ladder is regretted. The three arrays
  // must stay equally long, as one pointer type serves them all.
  const auto* lines = roll.bite || roll.cancelled ? &kSorry
                      : roll.gotiPeetna           ? &kCheeky
                      : roll.ladder               ? &kGlad
                                                  : nullptr;
  if (!lines || !whims.oneIn(2)) return std::nullopt;
  return whims.pick(*lines);
}

}  // namespace server
