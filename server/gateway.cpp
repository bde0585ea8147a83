#include "server/gateway.h"

#include <malloc.h>

#include <algorithm>
#include <new>
#include <tuple>
#include <utility>

#include "xmpp/namespaces.h"

namespace server {

Gateway::Gateway(base::MessageLoop& loop, Accounts& accounts, const std::string& address, std::uint16_t port,
                 Handlers handlers, std::size_t heldBudget)
    : m_loop(loop),
      m_accounts(accounts),
      m_handlers(std::move(handlers)),
      m_heldBudget(heldBudget),
      m_listener(loop, address, port, [this](auto connection) { accept(std::move(connection)); }) {}

Gateway::~Gateway() { m_loop.clear(this); }

// Refused at once, by closing, when its address has too many: a client that cannot log in now is better off trying
// again later. When the server is full, the session that has done least makes room. It is one from the address that
// has most, so that a crowd that keeps coming back pushes out its own and not the newcomer who was let in; of that
// address's, the oldest that has not logged in, or else the player who has been quiet longest.
void Gateway::accept(std::unique_ptr<xmpp::Connection> connection) {
  std::size_t& fromThere = m_connectionsFrom[connection->remoteAddress()];
  if (fromThere >= kMaxConnectionsFromOneAddress) return connection->close();
  if (m_liveSessions >= kMaxConnections) makeRoom();
  ++fromThere;
  ++m_liveSessions;
  Session::Owner& owner = *this;
  m_sessions.emplace_back(owner, m_loop, std::move(connection), "stream" + std::to_string(++m_streams));
}

void Gateway::makeRoom() {
  const auto leastDone = [this](const Session& session) {
    const auto fromThere = m_connectionsFrom.find(session.address());
    return std::tuple(session.hasEnded(),
                      fromThere == m_connectionsFrom.end() ? 0 : -static_cast<std::ptrdiff_t>(fromThere->second),
                      session.account() != nullptr, session.account() ? session.lastActive() : session.openedAt());
  };
  const auto victim = std::ranges::min_element(m_sessions, {}, leastDone);
  if (victim != m_sessions.end() && !victim->hasEnded()) victim->endWithError("connection-timeout");
}

// The line of an address's turns goes with its last connection, unless a turn is due.
void Gateway::forget(const Session& session) {
  const auto count = m_connectionsFrom.find(session.address());
  if (count == m_connectionsFrom.end() || --count->second > 0) return;
  m_connectionsFrom.erase(count);
  const auto turns = m_turns.find(session.address());
  if (turns != m_turns.end() && !turns->second.posted && turns->second.waiting.empty()) m_turns.erase(turns);
}

// A budget that is whole again, of an address with no connection, is as good as a new one, since no login waits on what
// it spent of late, and is let go; to keep that check from costing each connection, only once there are many, and twice
// as many as were kept the last time.
Budget& Gateway::budgetOf(const std::string& address) {
  constexpr std::size_t kBudgetsBeforePruning = 4096;
  const base::TimePoint now = base::Clock::now();
  if (m_addressBudgets.size() >= std::max(kBudgetsBeforePruning, 2 * m_budgetsAfterPruning)) {
    std::erase_if(m_addressBudgets, [&](const auto& entry) {
      return !m_connectionsFrom.contains(entry.first) && entry.second.isWhole(now);
    });
    m_budgetsAfterPruning = m_addressBudgets.size();
  }
  return m_addressBudgets.try_emplace(address, kAddressBytesPerSecond, kAddressReserveBytes, now).first->second;
}

std::vector<Session*> Gateway::sessionsOf(const std::string& user) {
  std::vector<Session*> sessions;
  for (Session& session : m_sessions) {
    if (user.empty() || session.jid().node() == user) sessions.push_back(&session);
  }
  return sessions;
}

void Gateway::send(const std::string& jid, xmpp::Element stanza) {
  const auto online = m_online.find(jid);
  if (online == m_online.end()) return;
  Session& session = *online->second;
  const std::string text = stanza.setAttr("to", session.jid().str()).toString();
  if (m_asking && m_asking != &session) m_bytesToOthers += text.size();
  session.write(text);
}

void Gateway::push(const std::string& jid, std::string_view from, const xmpp::Element& query) {
  const auto online = m_online.find(jid);
  if (online == m_online.end()) return;
  Session& session = *online->second;
  xmpp::Element iq(xmpp::kClientNs, "iq");
  iq.setAttr("type", "set").setAttr("id", "push" + std::to_string(++m_pushes));
  iq.setAttr("from", from).setAttr("to", session.jid().str()).addChild(query);
  std::string text = iq.toString();
  if (m_asking && m_asking != &session) m_bytesToOthers += text.size();
  if (!m_faults.pushFilter) return session.write(text);
  for (const std::string& piece : m_faults.pushFilter(std::move(text))) session.write(piece);
}

base::Duration Gateway::waitBeforeLogin(const Session& session) const {
  return m_throttle.waitFor(session.jid().bare().str(), session.address());
}

// A machine that has spent its budget logs in once it has paid for what it did, in a turn of its own among what its
// budget holds back, so that a crowd of its sessions that loop logins does not hold back another account's.
void Gateway::askForVerdict(Session& session, std::string password) {
  Turns& turns = m_turns[session.address()];
  const base::Duration debt = budgetOf(session.address()).debtTime(base::Clock::now());
  if (turns.waiting.empty() && debt <= base::Duration::zero()) return askForVerdictNow(session, std::move(password));
  turns.waiting.push_back({&session, std::move(password)});
  if (!turns.posted) postTurn(session.address(), turns.posted);
}

// A login's verdict costs the thread much, and comes in a turn of its own between the sockets' handlers, so that
// however many logins of a crowd came first, one that comes later is read soon. Of those that wait, the one from the
// address that has spent least of late goes first, and of those the first that came: a player's machine that has done
// little does not wait behind a crowd's, even one whose machines ask no faster than their budgets fill.
void Gateway::askForVerdictNow(Session& session, std::string password) {
  // Charged at once, so that the logins that wait count against their address.
  chargeAddress(session, kLoginCostBytes, true);
  m_askedVerdicts.push_back({&session, std::move(password)});
  if (!m_verdictPosted) postNextVerdict();
}

// What a login costs counts against the account that it names as well as the session, so that an account's logins
// from new sessions over and over count as one flow.
void Gateway::chargeAddress(const Session& session, std::int64_t bytes, bool ofLogin) {
  const base::TimePoint now = base::Clock::now();
  Budget& budget = budgetOf(session.address());
  budget.spend(bytes, now);
  Turns& turns = m_turns[session.address()];
  const auto spend = [&](auto& flows, const auto& key) {
    flows.try_emplace(key, kShareFadeTime, now).first->second.spend(bytes, now);
  };
  spend(turns.sessions, &session);
  if (ofLogin) spend(turns.accounts, session.jid().bare().str());
}

void Gateway::postNextVerdict() {
  m_verdictPosted = true;
  m_loop.postAmongHandlers([this, alive = std::weak_ptr(m_alive)] {
    if (alive.lock()) giveNextVerdict();
  });
}

void Gateway::giveNextVerdict() {
  m_verdictPosted = false;
  if (m_askedVerdicts.empty()) return;
  const base::TimePoint now = base::Clock::now();
  const auto spent = [&](const AskedVerdict& asked) { return asked.session->addressBudget().spentLately(now); };
  const auto next = std::ranges::min_element(m_askedVerdicts, {}, spent);
  const AskedVerdict asked = std::move(*next);
  m_askedVerdicts.erase(next);
  if (!m_askedVerdicts.empty()) postNextVerdict();
  asked.session->giveVerdict(asked.password);
}

// A machine that has made many accounts of late is refused another for a while, as if the password were wrong. Only a
// wrong password counts against the next tries: a login that the disk did not take was the server's fault.
Account* Gateway::authenticate(const Session& session, const std::string& password) {
  if (m_faults.refuseLogins) return nullptr;
  const std::string jid = session.jid().bare().str();
  const bool isNew = m_accounts.find(jid) == nullptr;
  if (isNew && !m_registrations.mayRegister(session.address())) return nullptr;
  const Accounts::Login login = m_accounts.logIn(jid, password);
  if (isNew && login.account) m_registrations.onRegistered(session.address());
  if (login.account) m_throttle.onSuccess(jid, session.address());
  if (login.wrongPassword) m_throttle.onFailure(jid, session.address());
  return login.account;
}

// The one that holds the most, of unsent bytes because it has been reading the least or in all, goes first.
void Gateway::onBacklog() {
  const auto unsent = [](const Session& session) { return session.hasEnded() ? 0 : session.unsentBytes(); };
  const auto held = [](const Session& session) { return session.hasEnded() ? 0 : session.heldBytes(); };
  for (const auto& [measure, budget] : {std::pair{+unsent, kUnsentBudget}, std::pair{+held, m_heldBudget}}) {
    std::size_t total = 0;
    for (const Session& session : m_sessions) total += measure(session);
    while (total > budget) {
      Session& most = *std::ranges::max_element(m_sessions, {}, measure);
      total -= measure(most);
      most.drop();
    }
  }
}

// Each that waits gets one turn as soon as the address is out of debt, which ends once the session has spent its
// quantum and the address is in debt again: a read's worth, or one stanza's. The one that has cost the address least of
// late goes first, as a fair queue serves flows, so that however many sessions a machine runs, and however much each of
// them asks for, each gets an equal share of the machine's bytes, and one that asks for little is served soon.
void Gateway::awaitTurn(Session& session) {
  Turns& turns = m_turns[session.address()];
  turns.waiting.push_back({&session, std::nullopt});
  if (!turns.posted) postTurn(session.address(), turns.posted);
}

bool Gateway::awaitsTurns(const std::string& address) const {
  const auto turns = m_turns.find(address);
  return turns != m_turns.end() && !turns->second.waiting.empty();
}

void Gateway::postTurn(const std::string& address, bool& posted) {
  posted = true;
  const auto budget = m_addressBudgets.find(address);
  const base::Duration debt =
      budget == m_addressBudgets.end() ? base::Duration::zero() : budget->second.debtTime(base::Clock::now());
  m_loop.postDelayed(debt, [this, address] { giveTurn(address); }, {this});
}

void Gateway::giveTurn(const std::string& address) {
  const auto found = m_turns.find(address);
  if (found == m_turns.end()) return;
  Turns& turns = found->second;
  turns.posted = false;
  if (turns.waiting.empty()) {
    if (!m_connectionsFrom.contains(address)) m_turns.erase(found);
    return;
  }
  const auto budget = m_addressBudgets.find(address);
  if (budget != m_addressBudgets.end() && budget->second.debtTime(base::Clock::now()) > base::Duration::zero()) {
    return postTurn(address, turns.posted);
  }
  const base::TimePoint now = base::Clock::now();
  const auto costOf = [&](const Waiting& waiting) {
    const auto spentBy = [&](const auto& flows, const auto& key) {
      const auto flow = flows.find(key);
      return flow == flows.end() ? 0.0 : flow->second.at(now);
    };
    const double bySession = spentBy(turns.sessions, waiting.session);
    return waiting.password ? std::max(bySession, spentBy(turns.accounts, waiting.session->jid().bare().str()))
                            : bySession;
  };
  const auto next = std::ranges::min_element(turns.waiting, {}, costOf);
  Waiting turn = std::move(*next);
  turns.waiting.erase(next);
  // An account that has cost next to nothing of late is as good as new.
  std::erase_if(turns.accounts, [&](const auto& account) { return account.second.at(now) < 1; });
  // What the turn does may end sessions, this one included, which then leave the line.
  if (turn.password) {
    askForVerdictNow(*turn.session, std::move(*turn.password));
  } else {
    turn.session->takeTurn();
  }
  const auto after = m_turns.find(address);
  if (after != m_turns.end() && !after->second.posted) postTurn(address, after->second.posted);
}

void Gateway::onLoggedIn(Session& session) {
  Account& account = *session.account();
  if (Session* earlier = std::exchange(m_online[account.jid], &session)) earlier->endWithError("conflict");
  m_handlers.onLogin(account);
}

// Presence, and the acknowledgements of pushes, need no answer.
void Gateway::onStanza(Session& session, const xmpp::Element& stanza) {
  if (stanza.is(xmpp::kClientNs, "message")) return m_handlers.onMessage(*session.account(), stanza);
  const std::string& type = stanza.attr("type");
  if (stanza.is(xmpp::kClientNs, "iq") && type != "result" && type != "error") {
    const std::uint64_t flushesBefore = m_accounts.flushes();
    const std::uint64_t savedBefore = m_accounts.savedBytes();
    const std::uint64_t toOthersBefore = m_bytesToOthers;
    m_asking = &session;
    serve(Request(*this, *session.account(), stanza));
    m_asking = nullptr;
    const auto saves = static_cast<std::int64_t>(m_accounts.flushes() - flushesBefore);
    const auto saved = static_cast<std::int64_t>(m_accounts.savedBytes() - savedBefore);
    // What the request made others receive, such as invitations, costs the thread as its own answers do.
    const auto toOthers = static_cast<std::int64_t>(m_bytesToOthers - toOthersBefore);
    if (saves > 0 || toOthers > 0) {
      chargeAddress(session, saves * kSaveCostBytes + saved + toOthers, false);
    }
  }
}

void Gateway::serve(const Request& request) {
  try {
    if (const auto planned = m_faults.refusals.extract(request.xmlns())) throw Refusal(planned.mapped());
    m_handlers.onRequest(request);
  } catch (const Refusal& refusal) {
    request.refuse(refusal);
  } catch (const std::bad_alloc&) {
    request.refuse(Refusal("The server is busy. Please try again later.", Refusal::kServerError));
  }
}

// A session can end in the middle of a broadcast, so the rest waits for a message of its own.
void Gateway::onEnded(Session& session) {
  --m_liveSessions;
  std::erase_if(m_askedVerdicts, [&](const AskedVerdict& asked) { return asked.session == &session; });
  if (const auto turns = m_turns.find(session.address()); turns != m_turns.end()) {
    std::erase_if(turns->second.waiting, [&](const Waiting& waiting) { return waiting.session == &session; });
    turns->second.sessions.erase(&session);
  }
  Account* account = session.account();
  const bool loggedOut = account && isOnline(account->jid) && m_online.at(account->jid) == &session;
  if (loggedOut) m_online.erase(account->jid);
  const auto tidyUp = [this, account, loggedOut] {
    m_sessions.remove_if([this](const Session& ended) { return ended.hasEnded() && (forget(ended), true); });
    giveBackFreedMemory();
    if (loggedOut) m_handlers.onLogout(*account);
  };
  m_loop.post(tidyUp, {this});
}

// The allocator keeps what it gets back for later, and the megabytes of a backlog or of an unfinished stanza would stay
// with the server for good. Handing them back takes milliseconds, and connections may end by the hundred, so it is done
// at most once a second.
void Gateway::giveBackFreedMemory() {
  if (std::exchange(m_givingBackMemory, true)) return;
  m_loop.postDelayed(std::chrono::seconds(1),
                     [this] {
                       m_givingBackMemory = false;
                       malloc_trim(0);
                     },
                     {this});
}

}  // namespace server
