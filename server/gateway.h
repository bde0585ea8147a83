#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/message_loop.h"
#include "server/accounts.h"
#include "server/login_throttle.h"
#include "server/practice_server.h"
#include "server/session.h"
#include "server/wire.h"

namespace server {

// The game port: keeps the sessions, at most one for each account, and sees that every request gets an answer. It
// shares out what the machine has among the clients: descriptors by a cap on connections from one address and in all,
// where a newcomer takes the place of the session that has done least, memory by a budget for what waits unsent and one
// for all that the sessions hold, the thread by each session's budget and by slowing the guessing of passwords and the
// making of accounts. A request that the server has no memory for is refused, and the server goes on.
class Gateway : public Clients, private Session::Owner {
 public:
  // With the web service's cap, well under the usual limit of 1,024 descriptors, which the accounts' files share too.
  static constexpr std::size_t kMaxConnections = 640;
  static constexpr std::size_t kMaxConnectionsFromOneAddress = 16;
  static constexpr std::size_t kUnsentBudget = std::size_t{32} << 20;
  // For the trees of unfinished stanzas and what waits unsent, together: a few times what a full server of the game's
  // clients would hold at worst, each in the middle of sending its picture.
  static constexpr std::size_t kHeldBudget = std::size_t{128} << 20;
  // The sessions from one address share a budget of a few sessions' worth, so that a crowd of them gains little over
  // one, while a few players behind one router can each still do all that a player does, and a machine may make as
  // many accounts at once as the registration limit lets it.
  static constexpr std::int64_t kAddressBytesPerSecond = 4 * Session::kBudgetBytesPerSecond;
  static constexpr std::int64_t kAddressReserveBytes = 4 * Session::kBudgetReserveBytes;
  // What a login costs the thread on top of its bytes, right password or wrong: the password's digest, and a save.
  static constexpr std::int64_t kLoginCostBytes = std::int64_t{16} << 10;
  // What a save that a request makes costs, with its flush to the disk, on top of the bytes that it writes.
  static constexpr std::int64_t kSaveCostBytes = std::int64_t{8} << 10;
  // What each session, and each account that logins name, has cost its address fades by e in this time: long enough
  // that a crowd that asks all that it may stays behind a player who logs in a few times and plays, however quickly
  // that player comes back.
  static constexpr std::chrono::seconds kShareFadeTime{90};

  struct Handlers {
    std::function<void(Account&)> onLogin;
    std::function<void(Account&)> onLogout;
    std::function<void(const Request&)> onRequest;
    std::function<void(Account& sender, const xmpp::Element& message)> onMessage;
  };

  // What tests can make go wrong.
  struct Faults {
    bool silent = false;
    bool refuseLogins = false;
    std::multimap<std::string, std::string> refusals;  // Error texts by namespace, each for one request.
    PushFilter pushFilter;
  };

  // The held budget is kHeldBudget but where a test needs a smaller one.
  Gateway(base::MessageLoop& loop, Accounts& accounts, const std::string& address, std::uint16_t port,
          Handlers handlers, std::size_t heldBudget = kHeldBudget);
  ~Gateway() override;

  std::uint16_t port() const { return m_listener.port(); }
  Faults& faults() { return m_faults; }
  // The sessions of the user with this node; all of them for an empty one.
  std::vector<Session*> sessionsOf(const std::string& user);

  bool isOnline(const std::string& jid) const override { return m_online.contains(jid); }
  void send(const std::string& jid, xmpp::Element stanza) override;
  void push(const std::string& jid, std::string_view from, const xmpp::Element& query) override;

 private:
  bool isSilent() const override { return m_faults.silent; }
  Budget& budgetOf(const std::string& address) override;
  base::Duration waitBeforeLogin(const Session& session) const override;
  void askForVerdict(Session& session, std::string password) override;
  Account* authenticate(const Session& session, const std::string& password) override;
  void onBacklog() override;
  void awaitTurn(Session& session) override;
  bool awaitsTurns(const std::string& address) const override;
  void onLoggedIn(Session& session) override;
  void onStanza(Session& session, const xmpp::Element& stanza) override;
  void onEnded(Session& session) override;

  void accept(std::unique_ptr<xmpp::Connection> connection);
  void makeRoom();
  void serve(const Request& request);
  void forget(const Session& session);
  void giveBackFreedMemory();
  void chargeAddress(const Session& session, std::int64_t bytes, bool ofLogin) override;
  void askForVerdictNow(Session& session, std::string password);
  void postNextVerdict();
  void giveNextVerdict();
  void postTurn(const std::string& address, bool& posted);
  void giveTurn(const std::string& address);

  // What waits for a turn of its address's: a session held back, or a login to be looked at.
  struct Waiting {
    Session* session;
    std::optional<std::string> password;  // Of a login.
  };

  // The sessions that an address's budget holds back, and what each of its sessions and of the accounts that they log
  // in to has cost it of late. The one that has cost least goes first, a login by its session's cost or its account's,
  // whichever is more, and of equals the first that came: as a fair queue serves flows, so that each gets an equal
  // share of the address's bytes, and one that has asked for little of late is served soon.
  struct Turns {
    std::list<Waiting> waiting;  // In the order in which they came.
    bool posted = false;         // Whether the next turn is due.
    std::map<const Session*, SpentLately> sessions;
    std::map<std::string, SpentLately, std::less<>> accounts;
  };

  struct AskedVerdict {
    Session* session;
    std::string password;
  };

  base::MessageLoop& m_loop;
  Accounts& m_accounts;
  Handlers m_handlers;
  Faults m_faults;
  std::size_t m_heldBudget;
  std::list<Session> m_sessions;  // The ended ones until they are tidied up.
  std::size_t m_liveSessions = 0;
  std::map<std::string, Session*> m_online;
  std::map<std::string, std::size_t, std::less<>> m_connectionsFrom;  // By address.
  LoginThrottle m_throttle;
  RegistrationLimit m_registrations;
  std::map<std::string, Budget, std::less<>> m_addressBudgets;  // Kept while in use, or until whole again.
  std::size_t m_budgetsAfterPruning = 0;
  std::map<std::string, Turns, std::less<>> m_turns;  // By address, while it has connections or any wait.
  std::list<AskedVerdict> m_askedVerdicts;            // In the order in which they were asked for.
  bool m_verdictPosted = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>();  // For what is posted and cannot be taken back.
  bool m_givingBackMemory = false;
  std::uint64_t m_streams = 0;
  std::uint64_t m_pushes = 0;
  const Session* m_asking = nullptr;  // Whose request is being served.
  std::uint64_t m_bytesToOthers = 0;  // Sent to sessions other than m_asking's while it was served.
  xmpp::Listener m_listener;
};

}  // namespace server
