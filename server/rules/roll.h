#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "server/rules/game.h"

namespace server {

// An amount that each of several players gets or pays.
struct Share {
  std::vector<std::string> players;
  Coins each = 0;

  Coins total() const { return each * std::ssize(players); }
};

// A climb or a bite: where it ends, and the coins that the mover gets or pays.
struct Ride {
  int to = 0;
  Coins amount = 0;
};

struct BetWin {
  std::string player;
  Spot spot;
  Coins amount = 0;
};

// Everything that one roll decided.
struct Roll {
  std::string mover{};
  int die = 0;
  int sixes = 0;
  bool cancelled = false;  // The third six in a row; it counts for nothing.
  int steps = 0;
  int landing = 0;  // The square that the die leads to, before any ladder or snake.
  std::optional<Share> jackpot{};
  std::optional<Share> diceBets{};
  std::optional<Ride> ladder{};
  std::optional<Ride> bite{};
  std::optional<Share> gotiPeetna{};  // The players landed on; the mover gets the total.
  std::vector<BetWin> betWins{};
  bool endsGame = false;
};

// Plays `die` for the seat whose turn it is, and passes the turn unless that seat rolls again.
Roll playRoll(Game& game, int die);

// How long the client takes to show the roll. It queues nothing, so the next push has to wait that long.
std::chrono::milliseconds showingTime(const Roll& roll);

}  // namespace server
