// A game at a table, from the boots to the winner.
#include <limits>
#include <utility>

#include "server/bots.h"
#include "server/lobby/achievements.h"
#include "server/lobby/wallet.h"
#include "server/tables/messages.h"
#include "server/tables/table.h"
#include "server/tables/timing.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kClassicOpening = 1500ms;
constexpr auto kEndlessOpening = 7s;  // Time for the first bets, and for a novice's welcome panel.
constexpr auto kBreath = 500ms;       // Between two things that the client animates.
constexpr auto kGameOverShown = 2500ms;
constexpr auto kCelebration = 10s;  // The classic countdown begins only after it.
constexpr auto kCountdown = 25s;    // To the next game; at an endless table, the time to reload.
constexpr auto kBotQuickest = 900ms;
constexpr auto kBotSlowest = 1800ms;
constexpr auto kBotBetsWithin = 3500ms;

const char* explain(BetFault fault) {
  switch (fault) {
    case BetFault::NoSuchSpot:
      return "There is no such square.";
    case BetFault::NotByTheUnit:
      return "Bets go by the unit.";
    case BetFault::OverLimit:
      return "You have reached the limit for this bet.";
    case BetFault::NotEnoughCoins:
      break;
  }
  return kNotEnoughChips;
}

// A classic win brings 20 + 30 = 50 xp and counts a pot; an endless win brings the same xp and no
// pot. Everybody else gets the 20 for playing.
void addToCareer(Career& career, const Seat& seat, bool endless, bool won) {
  constexpr std::int64_t kXpForPlaying = 20;
  constexpr std::int64_t kXpForWinning = 30;
  raise(career.xp, kXpForPlaying + (won ? kXpForWinning : 0));
  raise(endless ? career.endlessRounds : career.classicGames, 1);
  raise(career.wins, won ? 1 : 0);
  raise(career.potsWon, won && !endless ? 1 : 0);
  raise(career.bets, seat.tally.bets);
  raise(career.betsWon, seat.tally.betsWon);
  raise(career.jackpots, seat.tally.jackpots);
  raise(career.ladders, seat.tally.ladders);
  raise(career.gotiPeetnas, seat.tally.gotiPeetnas);
}

}  // namespace

// The leaderboards follow the coins at once, in the middle of a game too.
void Table::writeBackWallets() {
  // During play the seat holds the working copy of the coins, and this overwrites the account with
  // it. Whatever moves coins in a seat has to be followed by this call, so that a player can leave
  // at any moment with the right sum.
  for (const Seat& seat : m_game.seats) {
    Account& player = accountOf(seat.id);
    player.coins = seat.money;
    m_world.accounts.place(player);
  }
}

void Table::start() {
  startGame(m_game);
  writeBackWallets();
  m_world.accounts.save(players());
  // With no rolls to wait for, the first proceed() of a classic game can open a betting window
  // before anybody rolls.
  m_rollsUntilWindow = 0;
  // The board takes the player's total from the last wallet, so that goes first.
  for (const Account* player : humans()) pushWallet(m_world.clients, *player);
  broadcast(messages::start(m_game));
  // Pause counts as playing, so an endless table takes bets during these 7 seconds.
  enter(Phase::Pause, m_game.isEndless() ? kEndlessOpening : kClassicOpening, [this] { proceed(); });
  if (!m_game.isEndless()) return;

  // Bets that were reloaded between rounds go in now, after the start push, so that their echoes
  // belong to the new round.
  placeReloadedBets();
  letBotsBet([this](Seat& seat) {
    for (const Spot spot : chooseBets(m_world.whims)) bet(seat, spot, betUnit(spot.kind));
  });
}

void Table::proceed() {
  if (m_game.seats.size() == 1) return finish(0ms);
  if (!m_game.onTurn()) passTurn(m_game);
  // A window waits until a run of sixes is over, so the count can fall below zero. If the 16th
  // roll leaves one six standing, the count is 0 but the mover rolls on; if that roll ends the
  // run, the window opens at -1.
  const bool windowIsDue = !m_game.isEndless() && m_rollsUntilWindow <= 0 && m_game.sixes == 0;
  windowIsDue ? openBettingWindow() : beginTurn();
}

void Table::openBettingWindow() {
  // Set before the phases below lead back to proceed(), which then begins a turn and not another
  // window.
  m_rollsUntilWindow = kRollsBetweenWindows;
  broadcast(messages::bettingWindow(kBettingWindow));
  // Dice bets close after 15 seconds. The half second of Pause refuses them, since a classic table
  // takes them in Betting alone.
  enter(Phase::Betting, kBettingWindow, [this] { enter(Phase::Pause, kBreath, [this] { proceed(); }); });
  letBotsBet([this](Seat& seat) { setDiceBet(seat, m_world.whims.between(1, kHighestDiceBet)); });
}

void Table::letBotsBet(const std::function<void(Seat&)>& place) {
  for (const Account* player : players()) {
    if (!player->isBot()) continue;
    // Timer::Bots survives enter(), so by the time this fires the bot may have gone or the game
    // may be over; hence the fresh look-up and the test. `place` is captured by copy because it
    // must outlive this call.
    after(m_world.whims.between(kBotQuickest, kBotBetsWithin), Timer::Bots, [this, player, place] {
      if (Seat* seat = m_game.find(player->jid); seat && isPlaying()) place(*seat);
    });
  }
}

void Table::beginTurn() {
  // The client takes the full charge from every seat, so it must first see the coins that the house has made up.
  for (const std::string& id : chargeTurn(m_game)) broadcast(messages::money(id, m_game.stakes.diceBetCharge));
  writeBackWallets();
  broadcast(messages::turn(m_game, kTurnTime));
  // This must precede the bot's timer, because enter() clears Timer::Phase and would cancel a roll
  // posted earlier. When the bot rolls, after 0.9 to 1.8 seconds, the phase that roll() enters
  // cancels the expiry in turn.
  enter(Phase::Turn, kTurnTime, [this] { onTurnExpired(); });
  if (accountOf(m_game.onTurn()->id).isBot()) {
    after(m_world.whims.between(kBotQuickest, kBotSlowest), Timer::Phase, [this] { roll(); });
  }
}

// A player whose connection has dropped is not idle, and keeps the seat until the game is over.
void Table::onTurnExpired() {
  Account& player = accountOf(m_game.onTurn()->id);
  // The count grows only while the player is online, as && stops at the first false. Misses 1 to 8
  // are rolled automatically; the ninth makes 9 > 8 and costs the seat.
  if (m_world.clients.isOnline(player.jid) && ++m_missedTurns[player.jid] > kAutomaticRolls) {
    const xmpp::Element notice = messages::playerKicked(player.jid);
    // remove() sends its notice to those who stay, so the player has to be told here, before
    // losing the seat.
    m_world.clients.push(player.jid, m_jid, notice);
    return remove(player, notice);
  }
  broadcast(messages::automaticRoll(*m_game.onTurn()));
  roll();
}

void Table::onRoll(const Request& request) {
  // onTurn() can be null in other phases, so the phase has to be tested first.
  require(m_phase == Phase::Turn && m_game.onTurn()->id == request.sender().jid, "It is not your turn.");
  request.reply();
  m_missedTurns.erase(request.sender().jid);
  roll();
}

void Table::roll() {
  const Roll roll = playRoll(m_game, m_world.dice.roll());
  writeBackWallets();
  --m_rollsUntilWindow;
  broadcast(messages::roll(m_game, roll));

  const Millis showing = showingTime(roll);
  if (roll.endsGame) return finish(showing + (m_game.isEndless() ? kGameOverShown : kBreath));
  enter(Phase::Pause, showing + kBreath, [this] { proceed(); });
  if (!accountOf(roll.mover).isBot()) return;
  // The remark is posted after enter(), which would have cleared it, and is due half a second
  // before the pause ends: with a showing time of 2000 ms it comes at 2000 and proceed() at 2500.
  if (const auto remark = remarkOn(roll, m_world.whims)) {
    after(showing, Timer::Phase, [this, speaker = roll.mover, remark] { relayChat(speaker, *remark); });
  }
}

// Pays out at once, so that a winner who leaves before the announcement loses nothing.
void Table::finish(Millis delay) {
  const Result result = finishGame(m_game);
  writeBackWallets();
  // Only the round that has just ended can be reloaded; older bets that nobody took up are
  // dropped.
  m_lastBets.clear();
  for (const Seat& seat : result.ranking) {
    // The winner leads the ranking and is told apart by address, so `seat` must stay a reference
    // into it.
    addToCareer(accountOf(seat.id).career, seat, m_game.isEndless(), &seat == &result.ranking.front());
    m_lastBets[seat.id] = seat.bets;
  }
  m_world.accounts.save(players());
  // The timer keeps its own copy of the result, because players may leave their seats before the
  // announcement.
  enter(Phase::Results, delay, [this, result] { announce(result); });
}

void Table::announce(const Result& result) {
  broadcast(messages::winner(m_game, result, kCountdown));
  for (Account* player : humans()) {
    pushWallet(m_world.clients, *player);
    pushAchievements(m_world.clients, *player);
  }
  // What has been announced stays announced.
  m_world.accounts.save(humans());
  // Entering Results again restarts its clock, so that snapshots count towards the regrouping: 25
  // seconds at an endless table, 10 + 25 = 35 at a classic one.
  enter(Phase::Results, m_game.isEndless() ? kCountdown : kCelebration + kCountdown, [this] { regroup(); });
}

void Table::onDiceBet(const Request& request) {
  const auto number = static_cast<int>(request.number("bet", 1, kHighestDiceBet));
  require(m_game.isEndless() ? isPlaying() : m_phase == Phase::Betting, "Betting is closed.");
  request.reply();
  setDiceBet(*m_game.find(request.sender().jid), number);
}

void Table::setDiceBet(Seat& seat, int number) {
  seat.diceBet = number;
  broadcast(messages::diceBet(seat));
}

void Table::onEndlessBet(const Request& request) {
  require(m_game.isEndless(), "This table takes no such bets.");
  // This comes before the isPlaying() test because a reload is also accepted between rounds and
  // kept for the next one.
  if (request.query().child("reload")) return onReload(request);

  const auto kind = messages::betKindNamed(request.text("type"));
  require(kind.has_value(), "There is no such bet.");
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): require() throws without it
  const Spot spot{*kind, kind == BetKind::Number ? static_cast<int>(request.number("number", 1, kLastSquare)) : 0};
  const Coins amount = request.number("amount", 1, std::numeric_limits<Coins>::max());
  require(isPlaying(), "Betting is closed.");
  // The reply follows only when the bet stands; a fault leaves as a Refusal instead.
  if (const auto fault = bet(*m_game.find(request.sender().jid), spot, amount)) throw Refusal(explain(*fault));
  request.reply();
}

std::optional<BetFault> Table::bet(Seat& seat, Spot spot, Coins amount) {
  if (const auto fault = placeBet(m_game, seat, spot, amount)) return fault;
  writeBackWallets();
  broadcast(messages::betEcho(seat, spot, amount));
  return std::nullopt;
}

void Table::onReload(const Request& request) {
  const Account& player = request.sender();
  const auto last = m_lastBets.find(player.jid);
  require(last != m_lastBets.end(), "There are no bets to reload.");
  require(totalStake(last->second) <= player.coins, kNotEnoughChips);
  request.reply();
  // Moving the entry out makes each round's bets good for one reload: a second request finds
  // nothing in m_lastBets.
  m_reloads.insert(m_lastBets.extract(last));
  if (isPlaying()) placeReloadedBets();
}

void Table::placeReloadedBets() {
  // The list is emptied before anything is placed, so no entry is used twice. release() drops the
  // reloads of those who leave, so find() has a seat for every id here.
  for (const auto& [id, bets] : std::exchange(m_reloads, {})) {
    for (const auto& [spot, stake] : bets) bet(*m_game.find(id), spot, stake);
  }
}

}  // namespace server
