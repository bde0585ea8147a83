// Our sessions against a server that somebody else wrote.

#include "tests/prosody/prosody.h"

#include <gtest/gtest.h>

#include <mutex>

#include "base/text.h"
#include "protocol/account/disco_task.h"
#include "protocol/account/roster_tasks.h"
#include "protocol/account/standard_vcard_task.h"
#include "session/message_tasks.h"
#include "session/presence_out_task.h"
#include "session/xmpp_pump.h"
#include "tests/prosody/login_adapter.h"
#include "tests/support/stepping.h"

namespace {

using xmpp::Jid;

// Sees every stanza, also those for which the game has no task.
class Observer : public xmpp::XmppTask {
 public:
  // Runs at the Peek level and claims nothing, so the tasks that are meant for a stanza still get
  // it.
  Observer() : XmppTask(xmpp::HandlerLevel::Peek) {}
  sigc::signal<void(const xmpp::Element&)> SignalStanza;

 private:
  State ProcessStart() override { return State::Blocked; }
  bool HandleStanza(const xmpp::Element& stanza) override {
    SignalStanza(stanza);
    return false;
  }
};

// One session on its own thread, which writes down what happens to it as lines of text.
class User {
 public:
  // The pump is created, used and destroyed on the loop's thread, so each access to it goes
  // through m_loop.send. The lambda refers to locals of this constructor, so it must have run
  // before they go.
  User(const std::string& name, const std::string& password, std::uint16_t port) : m_jid(name, Prosody::kDomain) {
    XmppClientSettings settings;
    settings.server = SocketAddress("127.0.0.1", port);
    settings.user = name;
    settings.password = password;
    settings.domain = Prosody::kDomain;
    settings.resource = "Vyn";
    settings.allowPlain = true;
    m_loop.send([&] {
      m_pump = std::make_unique<XmppPump>(m_loop, [this](JabberState state) { noteState(state); });
      auto socket = std::make_unique<XmppSocket>(settings);
      m_pump->DoLogin(settings, std::move(socket));
    });
    listen();
  }
  ~User() {
    // Left to the member's own destructor, the pump would be destroyed on the test's thread
    // instead.
    m_loop.send([this] { m_pump.reset(); });
  }

  const Jid& jid() const { return m_jid; }

  template <class Task>
  void start(const std::function<void(Task&)>& prepare) {
    m_loop.send([&] {
      auto task = std::make_unique<Task>();
      // Runs on the session's thread before the task starts, so a signal connected here cannot
      // miss an answer.
      prepare(*task);
      m_pump->Start(std::move(task));
    });
  }

  void note(const std::string& line) {
    // Lines are added on the session's thread and on the test's, while the test polls the diary.
    const std::lock_guard lock(m_mutex);
    m_diary += line + "\n";
  }

  testing::AssertionResult sees(const std::string& line) {
    // The line breaks on both sides make it match whole lines only: "refused" is not found within
    // a longer line. The diary begins with a line break so that its first line can match too. It
    // is never emptied, so a line that was noted earlier also counts, and each step of a test
    // should wait for one that is new.
    if (support::eventually([&] { return base::contains(diary(), "\n" + line + "\n"); }))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << "only:" << diary();
  }

  void noteRosterItems(RosterItemSignal& signal, const std::string& label) {
    // The label is copied, because the signal fires after this function has returned. An item
    // reads like "roster push bala none B"; without a name the line ends in a space.
    signal.connect([=, this](const Jid& jid, const auto& subscription, const auto& name, const auto&, RosterOutType) {
      note(label + " " + jid.node() + " " + subscription + " " + name);
    });
  }

 private:
  void listen() {
    start<SubscriptionPushTask>([this](auto& task) { noteRosterItems(task.SignalRosterItem, "roster push"); });
    start<MessagePushTask>([this](auto& task) {
      task.SignalMessage.connect([this](const Jid& sender, const std::string& text, MessageReceivedType, bool) {
        note(sender.node() + " says " + text);
      });
    });
    start<Observer>(
        [this](auto& task) { task.SignalStanza.connect([this](const auto& stanza) { noteStanza(stanza); }); });
  }

  void noteState(JabberState state) {
    if (state == JabberState::LoggedIn) note("logged in as " + m_pump->OwnJid().str());
    // A session also closes for other reasons, so only the Unauthorized error counts as a refusal.
    if (state == JabberState::Closed && m_pump->client().GetError() == XmppError::Unauthorized) note("refused");
  }

  void noteStanza(const xmpp::Element& stanza) {
    const std::string sender = Jid(stanza.attr("from")).node();
    // Type and status are joined without a space, as the tests expect just one of them: an
    // available presence has no type and gives "presence asha Available", a request has no status
    // and gives "presence asha subscribe".
    if (stanza.name().local == "presence")
      note("presence " + sender + " " + stanza.attr("type") + stanza.childText("status"));
    if (const xmpp::Element* vcard = stanza.child("vcard-temp", "vCard")) {
      note("vCard " + sender + " " + vcard->childText("NICKNAME"));
    }
  }

  std::string diary() {
    const std::lock_guard lock(m_mutex);
    return m_diary;
  }

  Jid m_jid;
  std::mutex m_mutex;
  std::string m_diary = "\n";
  base::MessageLoop m_loop{{.name = "xmpp"}};
  std::unique_ptr<XmppPump> m_pump;
};

void fetchRoster(User& user) {
  user.start<RosterOutTask>([&](auto& task) {
    task.Send();
    user.noteRosterItems(task.SignalRosterItem, "roster has");
    task.SignalRosterReceived.connect([&] { user.note("roster received"); });
  });
}

// Prosody pushes roster changes only to those who have fetched theirs.
void comeOnline(User& user) {
  ASSERT_TRUE(user.sees("logged in as " + user.jid().str() + "/Vyn"));
  fetchRoster(user);
  ASSERT_TRUE(user.sees("roster received"));
  user.start<PresenceOutTask>([](auto& task) { task.Send({.available = true, .status = "Available"}); });
  // The server sends a user's presence back to his own session as well, so this line proves that
  // it has been processed.
  ASSERT_TRUE(user.sees("presence " + user.jid().node() + " Available"));
}

void discover(User& user, DiscoQueryType kind, const Jid& whom) {
  user.start<DiscoInfoTask>([&](auto& task) {
    task.Send(kind, whom);
    task.SignalDiscoDone.connect([&](const Jid& from) { user.note("discovered " + from.str()); });
    task.SignalDiscoError.connect([&](const Jid&, const std::string& why) { user.note("not discovered: " + why); });
  });
}

TEST(Prosody, TwoSessionsChatAndUsePresenceRosterVCardAndDiscovery) {
  const Prosody server({"asha", "bala"});
  // The constructor does not wait for the server, and a login before it listens would fail. The
  // log goes into the failure message, as it tells why Prosody did not start.
  ASSERT_TRUE(support::eventually([&] { return server.isListening(); })) << server.log();
  const LoginAdapter adapter(server.ip(), Prosody::kPort);

  // The temporary user lives until the end of this statement, so the refused session is gone
  // before the real one logs in.
  ASSERT_TRUE(User("asha", "wrong", adapter.port()).sees("refused"));
  User asha("asha", Prosody::kPassword, adapter.port());
  User bala("bala", Prosody::kPassword, adapter.port());
  // An ASSERT inside a helper leaves only the helper; this macro makes its failure end the test.
  ASSERT_NO_FATAL_FAILURE(comeOnline(asha));
  ASSERT_NO_FATAL_FAILURE(comeOnline(bala));

  // Angle brackets, an ampersand and quotes need escaping in XML, and the Hindi word and the die
  // take several bytes per character. The text must arrive as it was sent.
  asha.start<MessageOutTask>([&](auto& task) { task.Send(bala.jid(), "<6> & \"शाबाश\" 🎲"); });
  ASSERT_TRUE(bala.sees("asha says <6> & \"शाबाश\" 🎲"));
  bala.start<MessageOutTask>([&](auto& task) { task.Send(asha.jid(), "thanks"); });
  ASSERT_TRUE(asha.sees("bala says thanks"));

  asha.start<RosterOutTask>([&](auto& task) { task.SendRequest(bala.jid(), true, "B"); });
  // Adding a contact subscribes to nothing yet, hence "none".
  ASSERT_TRUE(asha.sees("roster push bala none B"));
  asha.start<PresenceOutTask>([&](auto& task) { task.SendSubscribe(bala.jid(), true); });
  ASSERT_TRUE(bala.sees("presence asha subscribe"));
  bala.start<PresenceOutTask>([&](auto& task) { task.SendSubscribed(asha.jid(), true); });
  // Once the request is granted, the server sends asha the current presence of bala, who is
  // already online.
  ASSERT_TRUE(asha.sees("presence bala Available"));
  fetchRoster(asha);
  // "to" means that asha gets bala's presence but not the other way round, since only she has
  // asked.
  ASSERT_TRUE(asha.sees("roster has bala to B"));
  asha.start<RosterOutTask>([&](auto& task) { task.SendRequest(bala.jid(), false, ""); });
  // A removal is pushed as an item with the subscription "remove" and no name, which explains the
  // space at the end.
  ASSERT_TRUE(asha.sees("roster push bala remove "));

  bala.start<VCardTask>([&](auto& task) {
    task.SendSet({.nickname = "Lucky"});
    task.SignalVCardSet.connect([&] { bala.note("vCard set"); });
  });
  ASSERT_TRUE(bala.sees("vCard set"));
  asha.start<VCardTask>([&](auto& task) { task.SendGet(bala.jid()); });
  // This line comes from the Observer, which reads the nickname out of the raw answer.
  ASSERT_TRUE(asha.sees("vCard bala Lucky"));

  discover(asha, DiscoQueryType::Info, Jid(Prosody::kDomain));
  ASSERT_TRUE(asha.sees("discovered guest.lorba.test"));
  discover(asha, DiscoQueryType::Items, Jid("nobody", Prosody::kDomain));
  // There is no such account, so the server answers for it with an error, which must reach the
  // task's error signal.
  ASSERT_TRUE(asha.sees("not discovered: service-unavailable"));
}

}  // namespace
