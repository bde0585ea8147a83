/*
 * Keeps the table's records in step with the server's pushes and turns the player's actions into
 * requests. A push enters a queue, changes m_table and m_state through the handler for its record
 * type, and only then goes to the board through m_links.show. initWithTableInfo replaces the whole
 * table, so it belongs before the pushes, whose handlers look up seats by player id. Requests go
 * out through m_links.send and change nothing here: money, bets and turns move when a push reports
 * them.
 */
#include "game/model/vyn_game.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/overloaded.h"
#include "services/log.h"

using namespace SnakeLadder;
using namespace VYN_Tasks;

namespace {

constexpr char kTag[] = "VYNGAME :";
// A request is sent as soon as it is made, so none is on its way while pushes are applied.
constexpr int kNothingInFlight = 0;
// Kept out of kStates because its meaning depends on whose turn it is.
constexpr std::string_view kPlayerTurnState = "waiting_player_turn";

// A word that is not listed reads as WaitingForPlayers.
constexpr std::pair<std::string_view, VYNGameState> kStates[] = {
    {"starting_game", VYNGameState::Starting},
    {"notify_betting_time", VYNGameState::Running},
    {"notify_turn", VYNGameState::Running},
    {"notify_results", VYNGameState::Running},
    {"wait_for_betting", VYNGameState::BettingWindow},
    {"rematch", VYNGameState::Rematch},
    {"destroy", VYNGameState::Destroyed},
};

// Money stays decimal text in the records.
void add(std::string& money, std::int64_t amount) {
  // The text is read, changed and written back: "250" and 50 give "300".
  money = std::to_string(base::saturatingAdd(base::toInt64(money), amount));
}

void subtract(std::string& money, std::int64_t amount) {
  money = std::to_string(base::saturatingSubtract(base::toInt64(money), amount));
}

// An empty field in a push means no change, so the earlier value stays.
void takeIfSent(std::string& field, const std::string& sent) {
  if (!sent.empty()) field = sent;
}

// A ladder or snake carries the token on from the square that was rolled: with newPosition 4 and a
// ladder whose own newPosition is 14, the result is 14. The ladder is asked first and wins if a
// roll has both.
const std::string& finalSquare(const DiceNumberReceivedStruct& roll) {
  if (roll.ladderClimb) return roll.ladderClimb->newPosition;
  return roll.snakeBite ? roll.snakeBite->newPosition : roll.newPosition;
}

// Stakes add up while winnings are replaced: bets of 50 and then 30 leave 80 placed, with the
// winnings of the second push.
void raise(std::optional<InfiniteModeCategoryBet>& standing, const InfiniteModeBetUpdate& bet) {
  if (!standing) standing = InfiniteModeCategoryBet{.kind = bet.kind};
  standing->placed = base::saturatingAdd(standing->placed, bet.totalamount);
  standing->winnings = bet.betwinning;
}

void raise(std::optional<InfiniteModeNumberBets>& standing, const InfiniteModeBetUpdate& bet) {
  if (!standing) standing.emplace();
  std::vector<InfiniteModeNumberBet>& bets = standing->bets;
  // The first bet on a square gets an entry here, and the loop below then adds its stake, so new
  // and old squares take one path.
  if (std::ranges::count(bets, bet.number, &InfiniteModeNumberBet::number) == 0) bets.push_back({.number = bet.number});
  for (InfiniteModeNumberBet& entry : bets) {
    if (entry.number != bet.number) continue;
    entry.amount = base::saturatingAdd(entry.amount, bet.totalamount);
    entry.winnings = bet.betwinning;
  }
}

const char* wireName(InfinteModeBetType kind) {
  switch (kind) {
    case InfinteModeBetType::Goti:
      return "goti";
    case InfinteModeBetType::Ladder:
      return "ladder";
    case InfinteModeBetType::Reload:
      return "reload";
    default:
      return "number";
  }
}

}  // namespace

VYNGame& VYNGame::initWithTableInfo(const VYNTableInfoStruct& source) {
  m_table = source;
  m_state = getTableStateFromString(source.tableState, source.playerTurn);
  m_table.tableState.clear();  // It would go stale: from here on m_state tells.
  // Without bettingInfo the odds handler returns at once, so odds pushes leave a table of another
  // mode alone.
  if (!isEndless()) m_table.bettingInfo.reset();

  // Cleared first, so that a second call does not keep the steps of an earlier table. seatOf
  // searches m_table, which is why the copy above has to be made before this.
  m_onboarding.reset();
  const PlayerInfoStruct* mine = seatOf(m_links.myJid());
  if (isEndless() && mine && mine->tutorial == "true") {
    m_table.firstTime = "true";
    m_onboarding.emplace();
  }
  return *this;
}

// Turn pushes come through here too, with the turn word passed in, so snapshots and pushes agree
// on whose turn it is.
VYNGameState VYNGame::getTableStateFromString(std::string_view state, std::string_view playerToMove) const {
  if (state == kPlayerTurnState) {
    return playerToMove == m_links.myJid() ? VYNGameState::MyTurn : VYNGameState::OthersTurn;
  }
  for (const auto& [word, meaning] : kStates) {
    if (word == state) return meaning;
  }
  return VYNGameState::WaitingForPlayers;
}

// --- Seats

PlayerInfoStruct* VYNGame::seatOf(std::string_view playerId) {
  // The pointer leads into the players vector, so it is good only until a seat is added or
  // removed.
  const auto seat = std::ranges::find(m_table.players, playerId, &PlayerInfoStruct::playerid);
  return seat == m_table.players.end() ? nullptr : &*seat;
}

void VYNGame::addNewPlayerToTable(const PlayerInfoStruct& seat) {
  // Seats are matched by colour, not by player id: a newcomer with colour 2 replaces whoever held
  // colour 2, and otherwise the list grows.
  const auto taken = std::ranges::find(m_table.players, seat.playercolor, &PlayerInfoStruct::playercolor);
  if (taken != m_table.players.end()) {
    *taken = seat;
  } else {
    m_table.players.push_back(seat);
  }
  countSeats();
}

void VYNGame::removeSeat(std::string_view playerId) {
  const auto seat = std::ranges::find(m_table.players, playerId, &PlayerInfoStruct::playerid);
  // onTableUpdateReceived passes its fields on whether filled or not, and an empty one must not
  // match a seat whose id is empty.
  if (playerId.empty() || seat == m_table.players.end()) return;
  m_table.players.erase(seat);
  countSeats();
}

// The count is stored as text apart from the list, so a change to the list has to be followed by
// this.
void VYNGame::countSeats() { m_table.playerCount = std::to_string(m_table.players.size()); }

void VYNGame::startGameWithInfo(const GameStartInfo& start) {
  // The boot is taken from each seat, but the pot is copied as sent and not summed. With a boot of
  // 100, a seat with 500 is left with 400, and a second call would charge it again.
  for (PlayerInfoStruct& seat : m_table.players) subtract(seat.money_left, base::toInt64(start.boot));
  m_table.bootValue = start.boot;
  m_table.potMoney = start.potMoney;
  m_state = VYNGameState::Running;
}

// --- Pushes

void VYNGame::addOnIncomingNetworkEvent(IncomingNetworkEvent event) {
  m_incoming.push_back(std::move(event));
  applyIncomingNetworkEvent();
}

void VYNGame::insertOnIncomingNetworkEvent(IncomingNetworkEvent event) {
  m_incoming.push_front(std::move(event));
  applyIncomingNetworkEvent();
}

bool VYNGame::applyIncomingNetworkEvent() {
  // Noted before the loop, which leaves the queue empty.
  const bool hadEvents = !m_incoming.empty();
  if (hadEvents) {
    zelvo::logError(kTag, "outgoing event : %d", kNothingInFlight);
    zelvo::logDebug(kTag, "incoming event : %d", static_cast<int>(m_incoming.front().getEvent()));
  }
  while (!m_incoming.empty()) {
    // Moved out and popped before it is applied, because showing it may bring in another push,
    // whose call runs this same loop. An event still in the queue would then be applied twice.
    IncomingNetworkEvent event = std::move(m_incoming.front());
    m_incoming.pop_front();
    apply(event.getItem());
    // The record is applied before it is moved from, and the board is told last so that it finds
    // the model up to date.
    addVYNAnimationEvent(std::move(event.getItem()));
  }
  return hadEvents;
}

void VYNGame::apply(const TableRecord& record) {
  // std::visit needs a handler for each alternative, so a record type added to TableRecord does
  // not compile until it is handled here.
  std::visit(base::Overloaded{
                 [this](const TableUpdateReceivedStruct& update) { onTableUpdateReceived(update); },
                 [this](const TurnReceivedStruct& turn) { onTurnReceived(turn); },
                 [this](const DiceNumberReceivedStruct& roll) { onDiceNumberReceived(roll); },
                 [this](const BiddingStartTimeStruct& window) { onBettingWindowOpened(window); },
                 [this](const BidSelectionReceivedStruct& bid) { onBidSelectionReceived(bid); },
                 [this](const InfiniteModeBetUpdate& bet) { onInfiniteModeBidUpdateReceived(bet); },
                 [this](const InfiniteModeOddsUpdate& odds) { onInfiniteModeOddsUpdateReceived(odds); },
                 [this](const WinnerInfoReceivedStruct&) { m_state = VYNGameState::Rematch; },
                 [](const PlayerInfoStruct&) { /* Seated already, by addNewPlayerToTable. */ },
                 [this](const UpdateMoneyOnTableStruct& money) { onInfiniteModeUpdateMoneyReceived(money); },
             },
             record);
}

void VYNGame::addVYNAnimationEvent(TableRecord record) const { m_links.show(VYNAnimations(std::move(record))); }

void VYNGame::onTableUpdateReceived(const TableUpdateReceivedStruct& update) {
  // When the local player is kicked, only the state changes and the seats stay as they were. The
  // push is still shown afterwards.
  if (!update.playerKicked.empty() && update.playerKicked == m_links.myJid()) {
    m_state = VYNGameState::Destroyed;
    return;
  }
  removeSeat(update.playerKicked);
  removeSeat(update.playerLeft);
}

void VYNGame::onTurnReceived(const TurnReceivedStruct& turn) {
  m_state = getTableStateFromString(kPlayerTurnState, turn.player);
  m_table.turnStart = turn.turnStart;
  m_table.turnEnd = turn.turnEnd;
  m_table.playerTurn = turn.player;
  if (!isEndless()) return;
  // In the endless mode a turn costs every seat the charge, not just the player to move.
  for (PlayerInfoStruct& seat : m_table.players) subtract(seat.money_left, turn.diceBetCharge);
}

void VYNGame::onBettingWindowOpened(const BiddingStartTimeStruct& window) {
  m_state = VYNGameState::BettingWindow;
  // The window borrows the turn's two times, so getTimeoutStartTime and getTimeoutEndTime serve
  // both.
  m_table.turnStart = window.windowStart;
  m_table.turnEnd = window.windowEnd;
}

void VYNGame::onDiceNumberReceived(const DiceNumberReceivedStruct& roll) {
  m_state = VYNGameState::Running;
  if (PlayerInfoStruct* mover = seatOf(roll.currentPlayer)) mover->position = finalSquare(roll);
  makeAllTransactions(roll);
  takeIfSent(m_table.leader, roll.leader);

  for (const InfiniteBetButtonsState& buttons : roll.buttonStates) {
    PlayerInfoStruct* seat = seatOf(buttons.player);
    if (!seat) continue;
    takeIfSent(seat->ladderBetStatus, buttons.ladderStatus);
    takeIfSent(seat->gotiBetStatus, buttons.gotiStatus);
    takeIfSent(seat->numberBetStatus, buttons.numberStatus);
  }

  // These wins come on top of makeAllTransactions and take nothing from the pot.
  if (!roll.betWins) return;
  for (const auto& win : roll.betWins->numberWins) pay(win.player, win.amount);
  for (const auto& win : roll.betWins->ladderWins) pay(win.player, win.amount);
  for (const auto& win : roll.betWins->gotiWins) pay(win.player, win.amount);
}

// Seats and pot have separate amounts in the push, and neither is worked out from the other. The
// parts are independent, so one roll can go through several. With betReward 100, betPotSub 200 and
// two winners, each winner gains 100 and a pot of 1000 falls once, to 800.
void VYNGame::makeAllTransactions(const DiceNumberReceivedStruct& roll) {
  using base::toInt64;
  const std::string& mover = roll.currentPlayer;
  std::string& pot = m_table.potMoney;

  if (!roll.betWinners.empty()) {
    for (const std::string& winner : roll.betWinners) pay(winner, toInt64(roll.betReward));
    subtract(pot, toInt64(roll.betPotSub));
  }
  if (const auto& ladder = roll.ladderClimb) {
    pay(mover, toInt64(ladder->playerAdd));
    subtract(pot, toInt64(ladder->potSub));
  }
  if (const auto& snake = roll.snakeBite) {
    charge(mover, toInt64(snake->playerSub));
    add(pot, toInt64(snake->potAdd));
  }
  // The pot stays as it is here. loserSub is taken in full from each loser and not shared out
  // among them.
  if (const auto& fight = roll.gotiPeetna) {
    pay(mover, toInt64(fight->winnerAdd));
    for (const std::string& loser : fight->losers) charge(loser, toInt64(fight->loserSub));
  }
  if (const auto& jackpot = roll.jackpot) {
    for (const std::string& winner : jackpot->winners) pay(winner, toInt64(jackpot->playerAdd));
    subtract(pot, toInt64(jackpot->potSub));
  }
}

// In the endless mode a payment also counts towards moneywon. charge has no such step, so moneywon
// adds up gains without taking off losses.
void VYNGame::pay(std::string_view playerId, std::int64_t amount) {
  PlayerInfoStruct* seat = seatOf(playerId);
  if (!seat) return;
  add(seat->money_left, amount);
  increasePlayerWonAmountInfiniteMode(*seat, amount);
}

void VYNGame::charge(std::string_view playerId, std::int64_t amount) {
  if (PlayerInfoStruct* seat = seatOf(playerId)) subtract(seat->money_left, amount);
}

void VYNGame::increasePlayerWonAmountInfiniteMode(PlayerInfoStruct& seat, std::int64_t amount) const {
  if (isEndless()) add(seat.moneywon, amount);
}

void VYNGame::onBidSelectionReceived(const BidSelectionReceivedStruct& bid) {
  if (PlayerInfoStruct* seat = seatOf(bid.player)) seat->bet = bid.bet;
}

void VYNGame::onInfiniteModeBidUpdateReceived(const InfiniteModeBetUpdate& bet) {
  PlayerInfoStruct* seat = seatOf(bet.player);
  if (!seat) return;
  subtract(seat->money_left, bet.totalamount);

  // The first push creates the record and later ones add to it. A kind other than the three below,
  // such as Reload, has cost money above but raises nothing.
  InfiniteModePlayerBetInfo& standing = seat->betInfo ? *seat->betInfo : seat->betInfo.emplace();
  if (bet.kind == InfinteModeBetType::Number) raise(standing.number, bet);
  if (bet.kind == InfinteModeBetType::Goti) raise(standing.goti, bet);
  if (bet.kind == InfinteModeBetType::Ladder) raise(standing.ladder, bet);
}

void VYNGame::onInfiniteModeOddsUpdateReceived(const InfiniteModeOddsUpdate& odds) {
  if (!m_table.bettingInfo) return;
  auto& [number, goti, ladder] = *m_table.bettingInfo;
  // Zero means no change for the ladder and goti odds, while number odds are copied below even
  // when zero.
  if (ladder && odds.ladderOdds != 0) ladder->odds = odds.ladderOdds;
  if (goti && odds.gotiOdds != 0) goti->odds = odds.gotiOdds;
  if (!number) return;

  // The two lists pair up by position, and the shorter one sets the limit.
  for (std::size_t i = 0; i < std::min(odds.numbers.size(), odds.numberOdds.size()); ++i) {
    const std::int32_t square = odds.numbers[i];
    // Squares count from 1 and the odds from index 0: square 25 is written at index 24, and a
    // square of 0 or past the end is skipped.
    if (square >= 1 && square <= std::ssize(number->odds)) number->odds[square - 1] = odds.numberOdds[i];
  }
}

void VYNGame::onInfiniteModeUpdateMoneyReceived(const UpdateMoneyOnTableStruct& money) {
  // The server's figure replaces the sum kept here, so earlier additions and subtractions no
  // longer matter.
  if (PlayerInfoStruct* seat = seatOf(money.player)) seat->money_left = money.finalMoney;
}

// --- Requests

void VYNGame::sendDiceClicked() { applyOutgoingNetworkEvent({.event = OutgoingNetworkEventForGame::DiceRoll}); }

// The seat's own bet stays as it was until onBidSelectionReceived gets the push.
void VYNGame::sendBidChanged(int number) {
  applyOutgoingNetworkEvent({.event = OutgoingNetworkEventForGame::DiceBet, .number = number});
}

void VYNGame::sendInfiniteModeBetUpdate(InfinteModeBetType kind, std::int64_t amount, int number) {
  applyOutgoingNetworkEvent({.event = OutgoingNetworkEventForGame::InfiniteBet,
                             .number = number,
                             .amount = amount,
                             .betKind = wireName(kind)});
}

void VYNGame::leaveTable() { applyOutgoingNetworkEvent({.event = OutgoingNetworkEventForGame::LeaveTable}); }

void VYNGame::applyOutgoingNetworkEvent(const OutgoingNetworkEvent& request) const {
  zelvo::logDebug(kTag, "outgoing event : %d", static_cast<int>(request.event));
  zelvo::logDebug(kTag, "outgoing event : %d, processed", static_cast<int>(request.event));
  m_links.send(request);
}
