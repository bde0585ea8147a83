#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/rules/bets.h"
#include "server/rules/board.h"
#include "server/rules/stakes.h"

// The state of one game and the rules that change it between rolls. Coins only ever move between the seats, the pot
// and the house, and no seat pays more than it has.
namespace server {

// What happened to one seat in the running game.
struct Tally {
  int jackpots = 0;
  int bets = 0;
  int betsWon = 0;
  int ladders = 0;
  int bites = 0;
  int gotiPeetnas = 0;
  std::map<BetKind, Coins> wonByBets;
  Coins wonByDice = 0;
  Coins winnings = 0;
  Coins deductions = 0;
};

struct Seat {
  std::string id{};  // The player's bare JID.
  std::string name{};
  int color = 0;  // 1 to 4; also the order of play.
  Coins money = 0;
  int square = 0;
  int diceBet = 0;  // 0 is none.
  Bets bets{};
  Tally tally{};

  Coins net() const { return tally.winnings - tally.deductions; }
  void receive(Coins amount);
  void pay(Coins amount);
};

struct Game {
  Stakes stakes;
  std::vector<Seat> seats{};  // By colour.
  Coins pot = 0;
  Coins house = 0;  // What the house has taken less what it has paid.
  int turnColor = 0;
  int sixes = 0;                       // In a row, by the seat whose turn it is.
  int runDie = 0;                      // The number that the latest rolls showed,
  std::vector<std::string> runners{};  // and who made each of them.

  bool isEndless() const { return stakes.mode == Mode::Endless; }
  Seat* find(std::string_view id);
  const Seat* find(std::string_view id) const;
  // Null when the seat whose turn it is has been left.
  const Seat* onTurn() const;
};

// Gives the player the lowest free colour. The table must not be full.
Seat& addSeat(Game& game, std::string id, std::string name, Coins money);
void removeSeat(Game& game, std::string_view id);

// Puts the tokens back on 0 and forgets the last game's bets and tallies.
void clearBoard(Game& game);
// Takes the boots, which every seat must be able to pay, and gives the first seat the turn.
void startGame(Game& game);
void passTurn(Game& game);

// Takes the turn's dice-bet charge from every seat. The house makes up what a seat lacks, so that nobody has to
// leave in mid-round; returns those players.
std::vector<std::string> chargeTurn(Game& game);

enum class BetFault { NoSuchSpot, NotByTheUnit, OverLimit, NotEnoughCoins };
// Changes nothing when it reports a fault.
std::optional<BetFault> placeBet(Game& game, Seat& seat, Spot spot, Coins amount);

// The token that is furthest ahead; empty while all are at the start.
std::string leaderOf(const Game& game);

struct Result {
  std::vector<Seat> ranking;  // The winner first; the money is what each has after the pot was paid.
  Coins potWon = 0;
  Coins houseCharge = 0;
};

// Ends a game that has a seat left. Classic ranks by square and pays the pot; endless ranks by what was won.
Result finishGame(Game& game);

}  // namespace server
