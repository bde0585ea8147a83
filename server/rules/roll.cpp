/*
 * Settles one roll from the die to the passing of the turn. playRoll() calls the other steps in a
 * fixed order, and each books its coins at once, so a later step sees the money, pot and squares
 * that the earlier ones left. What they decide is gathered in the Roll, whose optional parts stay
 * empty for events that did not happen. showingTime() works from that record alone.
 */
#include "server/rules/roll.h"

#include <algorithm>

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int kSixesThatCancel = 3;
constexpr std::size_t kJackpotRun = 3;

// Prizes come from the pot, as far as it reaches, in the classic mode and from the house in the endless mode.
std::optional<Share> payPrize(Game& game, std::vector<std::string> players, Coins each) {
  if (players.empty()) return std::nullopt;
  // Rounds down, so a prize cannot overdraw the pot: a pot of 50 with 20 due to each of three pays
  // 16 each and keeps 2.
  if (!game.isEndless()) each = std::min(each, game.pot / std::ssize(players));
  const Share prize{std::move(players), each};
  for (const std::string& id : prize.players) game.find(id)->receive(each);
  (game.isEndless() ? game.house : game.pot) -= prize.total();
  return prize;
}

// Three equal dice in a row pay those who rolled them.
std::optional<Share> payJackpot(Game& game, const Roll& roll) {
  if (roll.die != game.runDie) game.runners.clear();
  game.runDie = roll.die;
  game.runners.push_back(roll.mover);
  if (game.runners.size() < kJackpotRun) return std::nullopt;

  // Goes by seat, not by run, so a player who rolled twice gets one share and one who has left
  // gets none. The mover is in the run, so there is a winner to divide by.
  std::vector<std::string> winners;
  for (Seat& seat : game.seats) {
    if (std::ranges::count(game.runners, seat.id) == 0) continue;
    winners.push_back(seat.id);
    ++seat.tally.jackpots;
  }
  game.runners.clear();
  const Coins jackpot = game.isEndless() ? game.stakes.jackpot : game.pot * game.stakes.jackpot / 100;
  return payPrize(game, winners, jackpot / std::ssize(winners));
}

std::optional<Share> payDiceBets(Game& game, int die) {
  std::vector<std::string> winners;
  for (Seat& seat : game.seats) {
    if (seat.diceBet != 0) ++seat.tally.bets;
    if (seat.diceBet == die) winners.push_back(seat.id);
  }
  auto prize = payPrize(game, winners, game.stakes.diceBetWin);
  for (const std::string& id : winners) {
    Tally& tally = game.find(id)->tally;
    ++tally.betsWon;
    tally.wonByDice += prize->each;  // NOLINT(bugprone-unchecked-optional-access): there are winners
  }
  return prize;
}

void walk(const Game& game, Seat& mover, Roll& roll) {
  const int target = mover.square + roll.die;
  // In the classic mode a token on 97 that rolls 5 stays put and steps remains 0, so playRoll()
  // skips what follows a move; in the endless mode it goes round to 2.
  if (target > kLastSquare && !game.isEndless()) return;
  roll.steps = roll.die;
  roll.landing = mover.square = target > kLastSquare ? target - kLastSquare : target;
}

void ride(Game& game, Seat& mover, Roll& roll) {
  if (const auto top = jumpFrom(kLadders, mover.square)) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a prize for one player is always paid
    roll.ladder = Ride{*top, payPrize(game, {mover.id}, game.stakes.ladderClimb)->each};
    mover.square = *top;
    ++mover.tally.ladders;
  } else if (const auto tail = jumpFrom(kSnakes, mover.square)) {
    roll.bite = Ride{*tail, std::min(game.stakes.snakeBite, mover.money)};
    mover.pay(roll.bite->amount);
    game.pot += roll.bite->amount;
    mover.square = *tail;
    ++mover.tally.bites;
  }
}

// The wire has one amount for all who are landed on, so the poorest of them sets it.
std::optional<Share> takeGotiPeetna(Game& game, Seat& mover) {
  Share toll{{}, game.stakes.gotiPeetna};
  for (const Seat& seat : game.seats) {
    // Compares addresses, so the mover has to be the element of game.seats itself, not a copy.
    if (&seat == &mover || seat.square != mover.square) continue;
    toll.players.push_back(seat.id);
    // With a toll of 100 and seats holding 80 and 500, both pay 80 and the mover gets 160.
    toll.each = std::min(toll.each, seat.money);
  }
  if (toll.players.empty()) return std::nullopt;
  for (const std::string& id : toll.players) game.find(id)->pay(toll.each);
  mover.receive(toll.total());
  ++mover.tally.gotiPeetnas;
  return toll;
}

void payBets(Game& game, Roll& roll, Spot spot) {
  for (Seat& seat : game.seats) {
    const auto bet = seat.bets.find(spot);
    if (bet == seat.bets.end()) continue;
    // The stake stays in seat.bets for later rolls. 100 on square 50 has odds of 90 + 2 * 50 = 190
    // and pays 190.
    const Coins amount = payout(spot, bet->second);
    seat.receive(amount);
    seat.tally.wonByBets[spot.kind] += amount;
    game.house -= amount;
    roll.betWins.push_back({seat.id, spot, amount});
  }
}

}  // namespace

Roll playRoll(Game& game, int die) {
  Seat& mover = *game.find(game.onTurn()->id);
  game.sixes = die == kDieFaces ? game.sixes + 1 : 0;
  Roll roll{.mover = mover.id, .die = die, .sixes = game.sixes, .landing = mover.square};
  roll.cancelled = game.sixes == kSixesThatCancel;

  if (roll.cancelled) {
    game.runners.clear();
  } else {
    roll.jackpot = payJackpot(game, roll);
    roll.diceBets = payDiceBets(game, die);
    walk(game, mover, roll);
  }
  if (roll.steps > 0) {
    // Riding comes first, since tokens are landed on where the ride ends.
    ride(game, mover, roll);
    roll.gotiPeetna = takeGotiPeetna(game, mover);
    payBets(game, roll, {BetKind::Number, roll.landing});
    // Without the test, a roll with no ride would pay the same number bets twice.
    if (mover.square != roll.landing) payBets(game, roll, {BetKind::Number, mover.square});
    if (roll.ladder) payBets(game, roll, {BetKind::Ladder});
    if (roll.gotiPeetna) payBets(game, roll, {BetKind::Goti});
  }

  roll.endsGame = game.isEndless() ? roll.bite.has_value() : mover.square == kLastSquare;
  if (die != kDieFaces || roll.cancelled) passTurn(game);
  return roll;
}

std::chrono::milliseconds showingTime(const Roll& roll) {
  constexpr auto kFace = 2600ms, kSquare = 250ms, kJackpot = 5100ms, kDiceBets = 2700ms, kLadder = 4600ms,
                 kSnake = 4000ms, kGotiPeetna = 4400ms, kBetPayout = 1600ms;
  auto time = kFace + kSquare * roll.steps;
  if (roll.jackpot) time += kJackpot;
  if (roll.diceBets) time += kDiceBets;
  if (roll.ladder) time += kLadder;
  if (roll.bite) time += kSnake;
  if (roll.gotiPeetna) time += kGotiPeetna;
  // Adds the time once for each kind that won, however many wins it has. A 4 with a ladder and
  // nothing else takes 2600 + 4 * 250 + 4600 = 8200 ms.
  for (const BetKind kind : kBetKinds) {
    if (std::ranges::any_of(roll.betWins, [&](const BetWin& win) { return win.spot.kind == kind; })) time += kBetPayout;
  }
  return time;
}

}  // namespace server
