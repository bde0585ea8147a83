// Who sits at a table, and what it does between games.
#include <algorithm>
#include <utility>

#include "server/bots.h"
#include "server/lobby/wallet.h"
#include "server/tables/messages.h"
#include "server/tables/table.h"
#include "xmpp/namespaces.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kWaitForHumans = 4s;
constexpr auto kBotSpacing = 800ms;
constexpr auto kWaitForInvited = 60s;
constexpr auto kStartDelay = 2s;
constexpr auto kPauseAfterLeaving = 1s;

}  // namespace

Table::Table(World& world, PlayerLimits& limits, std::string jid, const Stakes& stakes, std::string admin)
    : m_world(world), m_limits(limits), m_jid(std::move(jid)), m_admin(std::move(admin)), m_game{.stakes = stakes} {
  // The clock starts with no one seated: a public table waits 4 seconds for its first bot, a
  // private one 60 seconds for its guests.
  gather();
}

// Pending timers hold a bare `this`, so none may outlive the table.
Table::~Table() { m_world.loop.clear(this); }

std::vector<Account*> Table::players() const {
  std::vector<Account*> players;
  players.reserve(m_game.seats.size());
  // The list is a copy of who sits here now, so callers can walk it while they remove seats, as
  // regroup() and close() do.
  for (const Seat& seat : m_game.seats) players.push_back(&accountOf(seat.id));
  return players;
}

std::vector<Account*> Table::humans() const {
  std::vector<Account*> humans = players();
  std::erase_if(humans, std::mem_fn(&Account::isBot));
  return humans;
}

void Table::enter(Phase phase, Millis length, std::function<void()> next) {
  // Only the phase timer goes; the bots' pending bets and answers run on and check for themselves
  // whether they still apply.
  m_world.loop.clear(this, static_cast<int>(Timer::Phase));
  m_phase = phase;
  m_phaseLength = length;
  m_phaseEnd = base::Clock::now() + length;
  after(length, Timer::Phase, std::move(next));
}

void Table::after(Millis delay, Timer timer, std::function<void()> action) {
  // The tag of table and timer kind is what clear() goes by, for one kind or for the whole table.
  m_world.loop.postDelayed(delay, std::move(action), {this, static_cast<int>(timer)});
}

void Table::broadcast(const xmpp::Element& query) const {
  for (const Seat& seat : m_game.seats) m_world.clients.push(seat.id, m_jid, query);
}

void Table::sendSnapshot(const Account& player) const {
  // A client that is told "rematch" leaves, so one that comes back during the results is shown the waiting room.
  static const std::map<Phase, std::string_view> kStates{
      {Phase::Waiting, "wait_for_players"}, {Phase::Starting, "starting_game"}, {Phase::Betting, "wait_for_betting"},
      {Phase::Turn, "waiting_player_turn"}, {Phase::Pause, "notify_turn"},      {Phase::Results, "starting_game"}};
  if (!m_world.clients.isOnline(player.jid)) return;
  // Closed has no entry in kStates and at() throws for it, so no snapshot may be asked of a closed
  // table. The time left is held at zero in case a timer fires late.
  const messages::TableState state{
      .name = kStates.at(m_phase),
      .admin = m_admin,
      .timeLeft = std::max(0ms, std::chrono::duration_cast<Millis>(m_phaseEnd - base::Clock::now())),
      .timeAllowed = m_phaseLength,
      .novice = player.career.endlessRounds == 0 ? player.jid : ""};
  m_world.clients.push(player.jid, m_jid, messages::snapshot(m_game, state));
}

bool Table::welcomes(const Stakes& stakes) const {
  // Humans are counted, not seats, because a bot gives way to a newcomer: a full table with one
  // bot still has room.
  if (isPrivate() || stakes != m_game.stakes || humans().size() == kMaxSeats) return false;
  return m_phase == Phase::Waiting || m_phase == Phase::Starting || (m_game.isEndless() && isPlaying());
}

void Table::seat(Account& player) {
  // The order matters: a seat must be free before addSeat(), and a bot must be funded before its
  // coins are copied into the seat.
  if (isFull()) giveUpBotSeat();
  if (player.isBot()) fundBot(m_world.accounts, player, m_game.stakes);
  const xmpp::Element news = messages::newSeat(addSeat(m_game, player.jid, player.name, player.coins));
  player.table = m_jid;
  // Erased before prepareStart() withdraws the invitations that are left, or the guest who has
  // just sat down would be sent a withdrawal.
  m_invitations.erase(player.jid);
  // A newcomer during Starting sets the 2 seconds going afresh. The snapshot comes after this, so
  // that it shows the new phase.
  if (m_phase == Phase::Starting || (m_phase == Phase::Waiting && isFull())) prepareStart();

  sendSnapshot(player);
  for (const Seat& seat : m_game.seats) {
    if (seat.id != player.jid) m_world.clients.push(seat.id, m_jid, news);
  }
}

// For a newcomer's sake; the bot with the least at stake goes.
void Table::giveUpBotSeat() {
  std::vector<Account*> bots = players();
  std::erase_if(bots, std::not_fn(&Account::isBot));
  // There must be a bot to choose, which welcomes() ensures by refusing a table full of humans.
  // Among equal stakes the first one seated goes.
  unseat(*std::ranges::min(bots, {}, [&](const Account* bot) { return totalStake(m_game.find(bot->jid)->bets); }));
}

void Table::gather() {
  // A private table needs just two players here, so after a game it goes straight on with those
  // who stayed; a public one is filled with bots first.
  if (isFull() || (isPrivate() && m_game.seats.size() > 1)) return prepareStart();
  if (!isPrivate()) return enter(Phase::Waiting, kWaitForHumans, [this] { seatBot(); });
  enter(Phase::Waiting, kWaitForInvited, [this] {
    if (m_game.seats.size() > 1) return prepareStart();
    callOff("Nobody has joined your table.");
  });
}

void Table::seatBot() {
  // The next bot is scheduled before this one sits down, because a bot that fills the table moves
  // it to Starting. The other way round, Waiting would replace that phase.
  enter(Phase::Waiting, kBotSpacing, [this] { seatBot(); });
  seat(recruitBot(m_world.accounts, m_world.whims));
}

void Table::prepareStart() {
  withdrawInvitations();
  // Players may leave during the delay, so the number is tested again when it ends.
  enter(Phase::Starting, kStartDelay, [this] { m_game.seats.size() > 1 ? start() : regroup(); });
}

// A start push resets nothing in the client, so every game is preceded by a snapshot.
void Table::regroup() {
  for (Account* player : players()) {
    // Unseating the last human closes the table and releases everybody, so the rest of the copied
    // list must then be left alone.
    if (isClosed()) return;
    if (player->isBot()) {
      fundBot(m_world.accounts, *player, m_game.stakes);
      // fundBot() works on the account, so the seat's copy of the coins has to be brought into
      // line.
      m_game.find(player->jid)->money = player->coins;
    } else if (!m_world.clients.isOnline(player->jid)) {
      unseat(*player);
    } else if (player->coins < entryMinimum(m_game.stakes)) {
      m_world.clients.push(player->jid, m_jid, messages::playerKicked(player->jid));
      unseat(*player);
    }
  }
  if (isClosed()) return;
  clearBoard(m_game);
  // The phase is settled before the snapshots go out, since they carry its name and its time.
  gather();
  for (const Account* player : players()) sendSnapshot(*player);
}

void Table::unseat(Account& player) { remove(player, messages::playerLeft(player.jid)); }

void Table::remove(Account& player, const xmpp::Element& notice) {
  // Read before release() takes the seat away, after which it could not be told.
  const bool hadTurn = m_game.onTurn() && m_game.onTurn()->id == player.jid;
  release(player);
  m_world.accounts.save(player);
  // Bots do not keep a table open, and a bot that leaves does not close one. Past this line at
  // least one human remains whenever a human has left, so humans().front() below is valid.
  if (!player.isBot() && humans().empty()) return close(false);

  broadcast(notice);
  if (player.jid == m_admin) {
    // Only the new admin is told: any client that gets this push shows the START button.
    m_admin = humans().front()->jid;
    m_world.clients.push(m_admin, m_jid, messages::newAdmin(m_admin));
  }
  // The running turn is cut short if its player has gone or one seat is left; proceed() then
  // passes the turn or finishes the game. Other phases of play get to proceed() by their own
  // timers.
  if (m_phase == Phase::Turn && (hadTurn || m_game.seats.size() == 1)) {
    enter(Phase::Pause, kPauseAfterLeaving, [this] { proceed(); });
  }
}

void Table::release(Account& player) {
  removeSeat(m_game, player.jid);
  m_missedTurns.erase(player.jid);
  m_lastBets.erase(player.jid);
  m_reloads.erase(player.jid);
  player.table.clear();
  pushWallet(m_world.clients, player);
}

void Table::close(bool expired) {
  m_world.loop.clear(this);
  m_phase = Phase::Closed;
  withdrawInvitations();
  // Sent while the seats are still filled, because broadcast() goes by them.
  broadcast(messages::tableEnded(expired));
  const std::vector<Account*> everybody = players();
  for (Account* player : everybody) release(*player);
  // A pot that nobody can win any more goes to the house, so that its coins stay accounted for.
  m_game.house += std::exchange(m_game.pot, 0);
  m_world.accounts.save(everybody);
}

void Table::onWalletChanged(const Account& player) {
  // Without this the next writeBackWallets() would overwrite the account with the seat's old sum.
  m_game.find(player.jid)->money = player.coins;
  broadcast(messages::money(player.jid, player.coins));
}

void Table::relayChat(const std::string& speaker, std::string_view text) {
  xmpp::Element message(xmpp::kClientNs, "message");
  message.setAttr("type", "chat").setAttr("from", speaker).addTextChild("body", text);
  for (const Seat& seat : m_game.seats) m_world.clients.send(seat.id, message);
}

void Table::onRejoin(const Request& request) {
  const std::string& choice = request.text("choice");
  request.reply({{"choice", choice}});
  // Any answer but "yes" gives up the seat.
  if (choice != "yes") return unseat(request.sender());
  m_missedTurns.erase(request.sender().jid);
  sendSnapshot(request.sender());
}

void Table::onLeave(const Request& request) {
  request.reply();
  unseat(request.sender());
}

void Table::onStart(const Request& request) {
  require(request.sender().jid == m_admin, "Only the table's admin can start the game.");
  require(m_phase == Phase::Waiting || m_phase == Phase::Starting, "The game has already started.");
  require(m_game.seats.size() > 1, "A game needs two players.");
  request.reply();
  // In Starting the request is answered but does nothing more, as a second prepareStart() would
  // begin the delay again.
  if (m_phase == Phase::Waiting) prepareStart();
}

}  // namespace server
