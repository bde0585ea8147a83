#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "server/rules/stakes.h"

namespace server {

// No count that an account keeps, coins included, goes beyond this, so that no sum of them can overflow.
inline constexpr std::int64_t kLargestCount = 1'000'000'000'000'000;

// Adds to a count, stopping at kLargestCount; one that a game's winnings took beyond it stays where it is.
constexpr void raise(std::int64_t& count, std::int64_t by) {
  if (count < kLargestCount) count = by >= kLargestCount - count ? kLargestCount : count + by;
}

// What a player has done over all games.
struct Career {
  std::int64_t xp = 0;
  std::int64_t classicGames = 0;
  std::int64_t endlessRounds = 0;
  std::int64_t wins = 0;
  std::int64_t potsWon = 0;
  std::int64_t bets = 0;
  std::int64_t betsWon = 0;
  std::int64_t jackpots = 0;
  std::int64_t ladders = 0;
  std::int64_t gotiPeetnas = 0;
  std::int64_t logins = 0;
};

struct Account {
  static constexpr std::int64_t kXpPerLevel = 100;

  std::string jid;  // Bare.
  std::string name;
  std::string salt;
  std::string passwordHash;
  Coins coins = 0;
  Career career;
  std::int64_t lastBonusDay = 0;  // In days since 1970, by the local calendar.
  std::int64_t bonusStreak = 0;
  std::set<std::string> announced;  // These three hold ids of achievements.
  std::set<std::string> claimed;
  std::set<std::string> shared;
  std::set<std::string> coupons;
  std::set<std::string> receipts;  // Digests.
  // A social player's circle of friends, numbered from 1 in the order in which the circles filled; 0 for anybody else.
  std::int64_t circle = 0;

  std::string table;  // The JID of the table where the player sits. Tables do not outlive the server, nor does this.

  std::string node() const { return jid.substr(0, jid.find('@')); }
  bool isBot() const;
  bool isSocial() const;
  std::int64_t level() const { return career.xp / kXpPerLevel + 1; }

  void setPassword(const std::string& password);
  bool hasPassword(const std::string& password) const;
};

// SHA-256 in lower-case hexadecimal.
std::string digestOf(const std::string& bytes);

}  // namespace server
