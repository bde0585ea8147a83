/*
 * Seats players, moves the turn between them and books coins, all on the plain state in Game. The
 * seats stay sorted by colour: addSeat() inserts in the right place, and passTurn() relies on that
 * order. The turn is kept as a colour, not an index, so it survives a seat's removal. Seat::pay()
 * and receive() change one side only, so their callers here book the same amount in the pot or the
 * house.
 */
#include "server/rules/game.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace server {

void Seat::receive(Coins amount) {
  money += amount;
  tally.winnings += amount;
}

void Seat::pay(Coins amount) {
  money -= amount;
  tally.deductions += amount;
}

Seat* Game::find(std::string_view id) { return const_cast<Seat*>(std::as_const(*this).find(id)); }

const Seat* Game::find(std::string_view id) const {
  const auto seat = std::ranges::find(seats, id, &Seat::id);
  return seat == seats.end() ? nullptr : &*seat;
}

const Seat* Game::onTurn() const {
  const auto seat = std::ranges::find(seats, turnColor, &Seat::color);
  return seat == seats.end() ? nullptr : &*seat;
}

Seat& addSeat(Game& game, std::string id, std::string name, Coins money) {
  // Stops at the first gap in the colours: with 1, 2 and 4 taken, the new seat gets 3 and goes in
  // before 4.
  int color = 1;
  auto place = game.seats.begin();
  for (; place != game.seats.end() && place->color == color; ++place) ++color;
  // Every endless seat pays for a dice bet at every turn, so none is left without one.
  const int diceBet = game.isEndless() ? color : 0;
  return *game.seats.insert(
      place, {.id = std::move(id), .name = std::move(name), .color = color, .money = money, .diceBet = diceBet});
}

void removeSeat(Game& game, std::string_view id) {
  // Has to look before the erase, while onTurn() can still find the seat; its sixes must not count
  // for whoever rolls next.
  if (const Seat* mover = game.onTurn(); mover && mover->id == id) game.sixes = 0;
  game.seats.erase(std::ranges::find(game.seats, id, &Seat::id));
}

// Must come before startGame(), as it would wipe the boots from the tallies.
void clearBoard(Game& game) {
  for (Seat& seat : game.seats) {
    seat.square = 0;
    seat.bets.clear();
    seat.tally = {};
    if (!game.isEndless()) seat.diceBet = 0;
  }
  game.turnColor = 0;
  game.sixes = 0;
  game.runners.clear();
}

void startGame(Game& game) {
  for (Seat& seat : game.seats) {
    seat.pay(game.stakes.boot);
    game.pot += game.stakes.boot;
  }
  game.turnColor = game.seats.front().color;
}

void passTurn(Game& game) {
  // Looks for the first higher colour, so it works even when the seat on turn has left; past the
  // highest it wraps to the front, which needs a seat.
  const auto next = std::ranges::upper_bound(game.seats, game.turnColor, {}, &Seat::color);
  game.turnColor = (next == game.seats.end() ? game.seats.front() : *next).color;
  game.sixes = 0;
}

std::vector<std::string> chargeTurn(Game& game) {
  std::vector<std::string> helped;
  for (Seat& seat : game.seats) {
    const Coins charge = std::min(game.stakes.diceBetCharge, seat.money);
    if (charge < game.stakes.diceBetCharge) helped.push_back(seat.id);
    seat.pay(charge);
    game.house += charge;
  }
  return helped;
}

std::optional<BetFault> placeBet(Game& game, Seat& seat, Spot spot, Coins amount) {
  const bool exists = spot.kind == BetKind::Number ? spot.square >= 1 && spot.square <= kLastSquare : spot.square == 0;
  if (!exists) return BetFault::NoSuchSpot;
  const Coins unit = betUnit(spot.kind);
  if (amount <= 0 || amount % unit != 0) return BetFault::NotByTheUnit;
  const Coins standing = seat.bets.contains(spot) ? seat.bets.at(spot) : 0;
  // Compares with the room left, as a sum could overflow on a huge amount. A number spot takes
  // 2000, so 1500 standing leaves 500.
  if (amount > unit * kMaxUnitsOnSpot - standing) return BetFault::OverLimit;
  if (amount > seat.money) return BetFault::NotEnoughCoins;

  seat.pay(amount);
  game.house += amount;
  seat.bets[spot] += amount;
  return std::nullopt;
}

std::string leaderOf(const Game& game) {
  const auto leader = std::ranges::max_element(game.seats, {}, &Seat::square);
  return leader != game.seats.end() && leader->square > 0 ? leader->id : std::string();
}

Result finishGame(Game& game) {
  Result result;
  if (!game.isEndless()) {
    result.houseCharge = std::min(game.stakes.houseCharge, game.pot);
    result.potWon = std::exchange(game.pot, 0) - result.houseCharge;
    game.house += result.houseCharge;
    std::ranges::max_element(game.seats, {}, &Seat::square)->receive(result.potWon);
  }
  result.ranking = game.seats;
  // Stable, so on equal squares the lower colour stays first, which is also the seat that
  // max_element picked for the pot.
  std::ranges::stable_sort(result.ranking, std::greater(),
                           [&](const Seat& seat) { return game.isEndless() ? seat.net() : seat.square; });
  return result;
}

}  // namespace server
