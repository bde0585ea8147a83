#include "server/session.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "base/base64.h"
#include "base/text.h"
#include "server/addresses.h"
#include "xmpp/namespaces.h"

namespace server {
namespace {

// A read is parsed this much at a time, so that what waits parsed but unserved stays small.
constexpr std::size_t kPieceBytes = 256;
// Held back by its budget, a session is not heard, so the time that it waits moves its idle deadline on. Bytes that
// complete nothing are silence all the same: past the largest stanza and what the budget pays for in the idle time,
// a logged-in session is idle, however long it was held.
constexpr std::size_t kIdleBytes =
    Session::kMaxStanzaBytes + static_cast<std::size_t>(Session::kIdleTime.count() * Session::kBudgetBytesPerSecond);

enum Timer { kLoginTimer, kIdleTimer, kVerdictTimer, kBudgetTimer };

}  // namespace

Session::Session(Owner& owner, base::MessageLoop& loop, std::unique_ptr<xmpp::Connection> connection,
                 std::string streamId)
    : m_owner(owner),
      m_loop(loop),
      m_connection(std::move(connection)),
      m_address(m_connection->remoteAddress()),
      m_reader(kMaxStanzaBytesBeforeLogin, xmpp::StreamReader::kTreeByBytesRead),
      m_streamId(std::move(streamId)),
      m_openedAt(base::Clock::now()),
      m_lastActive(m_openedAt),
      m_budget(kBudgetBytesPerSecond, kBudgetReserveBytes, m_openedAt),
      m_addressBudget(owner.budgetOf(m_address)) {
  m_connection->setHandlers(
      {.onData = [this](std::string_view bytes) { onData(bytes); }, .onClosed = [this](int) { drop(); }});
  m_loop.postDelayed(kLoginTime,
                     [this] {
                       if (!m_account) endWithError("connection-timeout");
                     },
                     {this, kLoginTimer});
}

Session::~Session() { m_loop.clear(this); }

void Session::write(std::string_view text) {
  if (m_ended || m_owner.isSilent()) return;
  m_written += text.size();
  m_connection->write(text);
  const std::size_t unsent = m_connection->unsentBytes();
  if (unsent > kMaxUnsentBytes) return drop();
  if (unsent > kBacklogBytes) m_owner.onBacklog();
}

void Session::endWithError(std::string_view condition) {
  openStream();
  endStream("<stream:error>" + xmpp::Element(xmpp::kStreamErrorNs, condition).toString() + "</stream:error>");
}

void Session::endStream(const std::string& lastWords) {
  write(lastWords + "</stream:stream>");
  drop();
}

void Session::drop() {
  if (std::exchange(m_ended, true)) return;
  m_loop.clear(this);
  m_connection->close();
  m_owner.onEnded(*this);
}

// What the session writes while its stanzas are handled is what they cost, their answers and whatever they make the
// server push to it. What a login brings, such as the contacts, is part of the login.
void Session::onData(std::string_view bytes) {
  // The socket is read only once all that came before has been served, so this is the only read held.
  if (m_unreadFrom == m_unread.size()) {
    m_unread.assign(bytes);
  } else {
    m_unread.erase(0, m_unreadFrom);
    m_unread.append(bytes);
  }
  m_unreadFrom = 0;
  serveUnread();
}

void Session::serveUnread() {
  servePieces();
  // What waits unserved is all that the session holds of its client's; the rest stays in the system's buffers.
  if (!m_ended)
    m_connection->setReading(m_reading && !m_awaitingVerdict && m_unserved.empty() && m_unreadFrom == m_unread.size());
}

// Each stanza is charged as soon as it has been served, so that one whose answers cost much holds back the rest of
// the read, which waits here until the debt is paid. A session that the server has no memory for ends, and the server
// goes on.
void Session::servePieces() {
  try {
    while (m_reading && !m_awaitingVerdict && !m_ended) {
      if (m_unserved.empty()) {
        if (m_unreadFrom == m_unread.size()) return;
        const std::size_t piece = std::min(m_unread.size() - m_unreadFrom, kPieceBytes);
        for (xmpp::StreamEvent& event : m_reader.feed(std::string_view(m_unread).substr(m_unreadFrom, piece))) {
          m_unserved.push_back(std::move(event));
        }
        m_unreadFrom += piece;
        if (m_reader.heldBytes() > kHeldTreeBytes) m_owner.onBacklog();
        if (m_ended) return;
        charge(piece);
        m_readSinceStanza += piece;
        if (m_account && m_readSinceStanza >= kIdleBytes) endWithError("connection-timeout");
        continue;
      }
      const xmpp::StreamEvent event = std::move(m_unserved.front());
      m_unserved.pop_front();
      m_answered = 0;
      if (!m_owner.isSilent()) onEvent(event);
      if (!m_ended) charge(m_answered);
    }
  } catch (const std::bad_alloc&) {
    endForLackOfMemory();
  }
}

void Session::endForLackOfMemory() {
  try {
    endWithError("resource-constraint");
  } catch (const std::bad_alloc&) {
    drop();
  }
}

void Session::charge(std::size_t bytes) {
  const base::TimePoint now = base::Clock::now();
  m_budget.spend(static_cast<std::int64_t>(bytes), now);
  m_owner.chargeAddress(*this, static_cast<std::int64_t>(bytes), false);
  const base::Duration own = m_budget.debtTime(now);
  const base::Duration shared = m_addressBudget.debtTime(now);
  if (!m_reading) return;
  // In its turn a session spends up to a quantum, whatever its address owes by the time that its bytes come; else a
  // turn is due whenever the address is out of debt and some wait, and one that went on meanwhile would take it.
  m_turnBytesLeft = std::max<std::int64_t>(m_turnBytesLeft - static_cast<std::int64_t>(bytes), 0);
  const bool inLine = m_turnBytesLeft == 0 && (shared > base::Duration::zero() || m_owner.awaitsTurns(m_address));
  if (own <= base::Duration::zero() && !inLine) return;
  m_reading = false;
  m_turnBytesLeft = 0;
  m_heldSince = now;
  m_connection->setReading(false);
  // The sessions that their address's budget holds back take turns, so that each gets its share of it.
  if (shared > own || own <= base::Duration::zero()) return m_owner.awaitTurn(*this);
  m_loop.postDelayed(own, [this] { resumeReading(); }, {this, kBudgetTimer});
}

void Session::takeTurn() {
  if (m_ended || m_reading) return;
  m_turnBytesLeft = kTurnBytes;
  resumeReading();
}

// Held back, the session could not be heard, so the time that it waited is not counted as silence: its deadline moves
// on by that time, and no further.
void Session::resumeReading() {
  m_reading = true;
  m_lastActive += base::Clock::now() - m_heldSince;
  if (m_account) {
    m_loop.clear(this, kIdleTimer);
    watchForSilence();
    if (m_ended) return;
  }
  charge(0);
  readOn();
}

void Session::readOn() {
  if (!m_reading || m_awaitingVerdict || m_ended) return;
  serveUnread();
}

void Session::onEvent(const xmpp::StreamEvent& event) {
  switch (event.kind) {
    case xmpp::StreamEvent::Kind::Opened:
      m_domain = event.element.attr("to");
      return openStream();
    case xmpp::StreamEvent::Kind::Stanza:
      m_lastActive = base::Clock::now();
      m_readSinceStanza = 0;
      m_answered += kStanzaCostBytes;
      if (m_account) {
        const std::size_t writtenBefore = m_written;
        m_owner.onStanza(*this, event.element);
        m_answered += m_written - writtenBefore;
        return;
      }
      return logIn(event.element);
    case xmpp::StreamEvent::Kind::Closed:
      return endStream({});
    case xmpp::StreamEvent::Kind::Error:
      return endWithError("not-well-formed");
  }
}

// No stream features follow: the client has sent its credentials already and takes anything but their verdict amiss.
void Session::openStream() {
  if (std::exchange(m_opened, true)) return;
  write("<stream:stream from=\"" + xmpp::escape(m_domain) + "\" id=\"" + m_streamId +
        "\" version=\"1.0\" xmlns:stream=\"" + std::string(xmpp::kStreamNs) + "\" xmlns=\"jabber:client\">");
}

void Session::logIn(const xmpp::Element& login) {
  enum PlainField { kActingAs, kUser, kPassword, kFieldCount };
  const auto fields = base::split(base::decodeBase64(login.childText("auth")).value_or(""), '\0');
  if (login.is(xmpp::kSaslNs, "zelvoauth") && fields.size() == kFieldCount && !fields[kPassword].empty()) {
    m_jid = xmpp::Jid(fields[kUser], m_domain, login.childText("resource"));
    if (!m_jid.node().empty() && (m_jid.domain() == kLiveDomain || m_jid.domain() == kGuestDomain)) {
      // What comes after the login waits for its verdict, unread, and then has the limits that the verdict sets.
      m_awaitingVerdict = true;
      m_connection->setReading(false);
      const base::Duration wait = m_owner.waitBeforeLogin(*this);
      if (wait <= base::Duration::zero()) return m_owner.askForVerdict(*this, fields[kPassword]);
      return m_loop.postDelayed(wait, [this, password = fields[kPassword]] { m_owner.askForVerdict(*this, password); },
                                {this, kVerdictTimer});
    }
  }
  giveVerdict({});
}

// A login that the server has no memory for ends its session, as a stanza does.
void Session::giveVerdict(const std::string& password) {
  if (m_ended) return;
  try {
    judge(password);
  } catch (const std::bad_alloc&) {
    endForLackOfMemory();
  }
}

void Session::judge(const std::string& password) {
  m_awaitingVerdict = false;
  if (!password.empty()) m_account = m_owner.authenticate(*this, password);
  if (!m_account) {
    xmpp::Element failure(xmpp::kSaslNs, "failure");
    failure.addChild("not-authorized");
    return endStream(failure.toString());
  }
  const std::size_t writtenBefore = m_written;
  write(xmpp::Element(xmpp::kSaslNs, "success").addTextChild("jid", m_jid.str()).toString());
  m_reader.setMaxStanzaBytes(kMaxStanzaBytes);
  m_loop.clear(this, kLoginTimer);
  watchForSilence();
  m_owner.onLoggedIn(*this);
  // What a login brings is charged to the address, and to the session's and the account's share of it, but not to the
  // session's own budget: a player's session needs its reserve for what follows.
  m_owner.chargeAddress(*this, static_cast<std::int64_t>(m_written - writtenBefore), true);
  readOn();
}

// One timer at a time, set for the moment when the client would have been quiet for too long.
void Session::watchForSilence() {
  const base::TimePoint now = base::Clock::now();
  const base::Duration quiet = (m_reading ? now : m_heldSince) - m_lastActive;
  if (quiet >= kIdleTime) return endWithError("connection-timeout");
  m_loop.postDelayed(kIdleTime - quiet, [this] { watchForSilence(); }, {this, kIdleTimer});
}

}  // namespace server
