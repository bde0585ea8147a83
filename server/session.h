#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/message_loop.h"
#include "server/account.h"
#include "server/budget.h"
#include "xmpp/connection.h"
#include "xmpp/jid.h"
#include "xmpp/stream_reader.h"

namespace server {

// One client's stream: the header, the login and then its stanzas. A client that is slow to log in, or sends no whole
// stanza for a while afterwards, is let go; bytes that complete nothing do not count.
//
// Each session has a budget for what it may cost the server's thread: the bytes that it sends, a fixed cost for each
// stanza, and the bytes of the answers to its stanzas, so many a second, with a reserve for a burst such as the
// requests that follow a login. Each stanza is charged as it is served, to the session and to its address, whose
// sessions share a budget of their own. A session that has spent more, or whose address has, is not read until both
// are out of debt, so that neither one that floods nor many from one machine can keep the thread from the others; the
// sessions that an address's debt holds back take turns. The rest of a read waits unserved meanwhile, the socket is not
// read again until it has been served, and the time that it waits does not count against it as silence.
class Session {
 public:
  // From the connection to the verdict on the credentials, which a throttled login spends partly waiting.
  static constexpr std::chrono::seconds kLoginTime{30};
  // A logged-in client pings about every 35 seconds at the most, and sooner after an answer, so this is well over two
  // of its rounds.
  static constexpr std::chrono::seconds kIdleTime{90};
  // A player's traffic is a small part of the rate. The game's client spends a good part of the reserve in its first
  // seconds, on what it asks for right after the login, pictures of players included; the reserve is no larger, as
  // every session that floods has it to spend at once.
  static constexpr std::int64_t kBudgetBytesPerSecond = std::int64_t{8} << 10;
  // Handling a stanza costs the thread more than its bytes, whatever its size: this much again.
  static constexpr std::size_t kStanzaCostBytes = 1024;
  static constexpr std::int64_t kBudgetReserveBytes = std::int64_t{192} << 10;
  // What a session may spend in its turn among those that their address holds back, before the next one's: a read's
  // worth, and the stanza that goes past it. Its bytes may come a while after the turn, when others have had theirs.
  static constexpr std::int64_t kTurnBytes = std::int64_t{4} << 10;

  class Owner {
   public:
    virtual ~Owner() = default;

    virtual bool isSilent() const = 0;
    // The budget that the sessions from this address share; it outlives them.
    virtual Budget& budgetOf(const std::string& address) = 0;
    // How long the session's login must wait before its password is looked at.
    virtual base::Duration waitBeforeLogin(const Session& session) const = 0;
    // Has the session's login wait its turn, in which the owner calls giveVerdict().
    virtual void askForVerdict(Session& session, std::string password) = 0;
    // The account that these credentials open, or null. It is the session's from then on.
    virtual Account* authenticate(const Session& session, const std::string& password) = 0;
    // Told when the session holds more than a client that reads would let pile up: unsent bytes, or the tree of an
    // unfinished stanza.
    virtual void onBacklog() = 0;
    // Takes what the session costs from its address's budget. What a login costs counts against the account that it
    // names too.
    virtual void chargeAddress(const Session& session, std::int64_t bytes, bool ofLogin) = 0;
    // The session is held back by its address's budget, and waits for the owner to call takeTurn(). The sessions
    // that wait so take turns, each once the address's budget is out of debt, the one that has cost the address least
    // first.
    virtual void awaitTurn(Session& session) = 0;
    // Whether sessions or logins of the address wait for their turns: then one that would read on waits too.
    virtual bool awaitsTurns(const std::string& address) const = 0;
    virtual void onLoggedIn(Session& session) = 0;
    virtual void onStanza(Session& session, const xmpp::Element& stanza) = 0;
    // May come in the middle of any call to the session, which must outlive that call.
    virtual void onEnded(Session& session) = 0;
  };

  // Beyond this much unsent, the owner is told of the backlog; beyond kMaxUnsentBytes the session is dropped.
  static constexpr std::size_t kBacklogBytes = std::size_t{64} << 10;
  static constexpr std::size_t kMaxUnsentBytes = std::size_t{16} << 20;
  // The longest stanza: before the login, what the game's client sends then is its credentials in a few hundred bytes;
  // afterwards its longest is a picture of its player, under 30 kB. A stanza beyond ends the stream.
  static constexpr std::size_t kMaxStanzaBytesBeforeLogin = 10'000;
  static constexpr std::size_t kMaxStanzaBytes = std::size_t{256} << 10;
  // Beyond this much in the tree of an unfinished stanza, and the reader's own buffers, the owner is told of the
  // backlog. The game's client's longest stanza needs about half of it.
  static constexpr std::size_t kHeldTreeBytes = std::size_t{256} << 10;

  Session(Owner& owner, base::MessageLoop& loop, std::unique_ptr<xmpp::Connection> connection, std::string streamId);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Null before the login.
  Account* account() const { return m_account; }
  base::TimePoint openedAt() const { return m_openedAt; }
  // When the latest whole stanza came, the opening before that, moved on by the time that the session was held back
  // by its budget since.
  base::TimePoint lastActive() const { return m_lastActive; }
  const xmpp::Jid& jid() const { return m_jid; }
  const std::string& address() const { return m_address; }
  // The budget that the session shares with the others from its address.
  const Budget& addressBudget() const { return m_addressBudget; }
  bool hasEnded() const { return m_ended; }
  std::size_t unsentBytes() const { return m_connection->unsentBytes(); }
  // What the session holds on the heap: the read that waits to be served, the unfinished stanza and what waits unsent.
  std::size_t heldBytes() const { return m_unread.capacity() + m_reader.heldBytes() + unsentBytes(); }
  // Whether its budget, or its address's, holds it back.
  bool isHeldBack() const { return !m_reading; }
  // Of what has been read from the client, what waits to be parsed.
  std::size_t unreadBytes() const { return m_unread.size() - m_unreadFrom; }

  void write(std::string_view text);
  void endWithError(std::string_view condition);
  void drop();
  // Lets the client in, or refuses it, in its login's turn.
  void giveVerdict(const std::string& password);
  // Reads on, in its turn among the sessions that their address's budget holds back.
  void takeTurn();

 private:
  void onData(std::string_view bytes);
  void onEvent(const xmpp::StreamEvent& event);
  void openStream();
  void logIn(const xmpp::Element& login);
  void judge(const std::string& password);
  void endStream(const std::string& lastWords);
  void endForLackOfMemory();
  void watchForSilence();
  // Takes the cost from the budgets, and stops reading for a while when either is overspent.
  void charge(std::size_t bytes);
  void resumeReading();
  // Reads again, and serves what waits, unless the budget or a verdict holds the session back.
  void readOn();
  // Serves what has been read, a stanza at a time, until it is all served or the session is held back, and reads the
  // socket again only once nothing waits.
  void serveUnread();
  void servePieces();

  Owner& m_owner;
  base::MessageLoop& m_loop;
  std::unique_ptr<xmpp::Connection> m_connection;
  std::string m_address;
  xmpp::StreamReader m_reader;
  std::string m_streamId;
  std::string m_domain;
  xmpp::Jid m_jid;
  Account* m_account = nullptr;
  base::TimePoint m_openedAt;
  base::TimePoint m_lastActive;
  Budget m_budget;
  Budget& m_addressBudget;
  base::TimePoint m_heldSince;  // When reading last stopped.
  std::string m_unread;         // Read, and parsed up to m_unreadFrom: one read's worth.
  std::size_t m_unreadFrom = 0;
  std::deque<xmpp::StreamEvent> m_unserved;  // Parsed but not yet served: at most a piece's worth.
  std::size_t m_written = 0;
  std::size_t m_answered = 0;  // Of what has been written, the answers to the stanza at hand.
  std::size_t m_readSinceStanza = 0;
  bool m_reading = true;
  std::int64_t m_turnBytesLeft = 0;  // Of the turn that the owner gave, until it is held back again.
  bool m_opened = false;
  bool m_awaitingVerdict = false;
  bool m_ended = false;
};

}  // namespace server
