/*
 * Runs small sample tasks through the request, listener and closure templates. Every payload is a
 * number, and every callback appends to the one vector, which therefore shows which callbacks ran
 * and in what order. ask() starts a request and returns its id, so that the test can write the
 * answer itself. Listeners have to be connected before the login, because the session asks for
 * them while it starts.
 */
#include "session/task_templates.h"

#include "tests/session/session_fixture.h"
#include "tests/support/caught_exceptions.h"

namespace sample {

// stoi throws on text such as "many", which is how the tests make a parser fail.
int numberIn(const xmpp::Element& iq) { return std::stoi(iq.childText("sample", "query")); }

struct AskTask : XmppNotifierTask<int> {
  void Ask(const xmpp::Jid& to) { MakePacket("get", to).addChild("sample", "query"); }
  // A refused request is reported as -1 without reading the reply.
  int ExtractFromPacket(bool success, const xmpp::Element& reply) override { return success ? numberIn(reply) : -1; }
};

// Differs from AskTask only in its type name; the result type, and so the counter, is shared.
struct OtherTask : AskTask {};

struct Listener : XmppListenerTask<int> {
  Listener() : XmppListenerTask({"sample", "query"}) {}
  int ExtractFromPacket(const xmpp::Element& iq) override { return numberIn(iq); }
};

}  // namespace sample

namespace {

std::string iq(const std::string& attributes, const std::string& number) {
  return "<iq " + attributes + "><query xmlns='sample'>" + number + "</query></iq>";
}

class Tasks : public SessionTest {
 protected:
  // Returns the request's id.
  template <class Task = sample::AskTask>
  std::string ask(std::string_view to = "svc") {
    jabber().StartRequest<Task>([to](Task& task) { task.Ask(xmpp::Jid(to)); },
                                [this](bool, int number) { numbers.push_back(number); });
    return server.request("sample").attr("id");
  }

  void logInListening() {
    jabber().signals().SignalInitListeners.connect(
        [this] { StartListener<sample::Listener>([this](int number) { numbers.push_back(number); }); });
    logIn();
  }

  std::vector<int> numbers;
};

TEST_F(Tasks, IdsAreTheTypeNameAndOneCounterForEachResultType) {
  logIn();
  // The name is the mangled one, sample::AskTask with the length before each part, followed by the
  // counter. The second type continues with 1 instead of starting at 0.
  EXPECT_EQ(ask(), "N6sample7AskTaskE0");
  EXPECT_EQ(ask<sample::OtherTask>(), "N6sample9OtherTaskE1");
}

TEST_F(Tasks, OnlyTheFirstReplyCountsAndOnlyAResultIsASuccess) {
  logIn();
  const std::string result = "type='result' id='" + ask() + "'";
  server.send(iq(result, "1") + iq(result, "2"));
  // The type is compared with its case, so "Result" counts as a failure and gives -1.
  server.send(iq("type='Result' id='" + ask() + "'", "3"));
  EXPECT_THAT(numbers, ElementsAre(1, -1));
}

TEST_F(Tasks, AnotherPlayerCannotAnswerUnlessAsked) {
  logIn();
  const auto answer = [&](const std::string& id, const std::string& from, const char* number) {
    server.send(iq("type='result' id='" + id + "' from='" + from + "'", number));
  };
  const std::string id = ask();
  // The first three answers come from another player and are ignored: with a resource, with a
  // resource that is a lone tab, and with capitals in the domain. They leave the request open, so
  // the game server's answer to the same id still counts.
  answer(id, "eve@guest.lorba.test/x", "666");
  answer(id, "eve@guest.lorba.test/&#9;", "666");
  answer(id, "eve@LIVE.lorba.test", "666");
  answer(id, "table1@game.lorba.test", "1");
  answer(ask(), kGuest + "/other", "2");
  answer(ask(), "live.lorba.test", "3");
  // Ann was asked by her bare address, so any of her resources may answer.
  answer(ask("ann@live.lorba.test"), "ann@live.lorba.test/phone", "4");
  EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4));
}

TEST_F(Tasks, AnUnansweredRequestClosesTheSessionButAnUnreadableAnswerDoesNot) {
  support::expectCaughtExceptions();
  logIn();
  server.send(iq("type='result' id='" + ask() + "'", "many"));
  // Longer than the 30 s a request may take: the unreadable answer has ended the wait, even though
  // its callback never runs.
  passTime(40s, 1s);
  ask();
  expectClosedAfter(30s);
  EXPECT_THAT(numbers, IsEmpty());
}

TEST_F(Tasks, ClosuresRunInOrderAndOnlyWhileLoggedIn) {
  support::expectCaughtExceptions();
  const auto queue = [this](int number) { jabber().StartNotifierTask([this, number] { numbers.push_back(number); }); };
  // Dropped, as no one is logged in; number 3 meets the same end after the logout. The thrown 7 is
  // no std::exception and must not stop number 2.
  queue(0);
  logIn();
  queue(1);
  jabber().StartNotifierTask([] { throw 7; });
  queue(2);
  jabber().DoLogout(true);
  queue(3);
  settle();
  EXPECT_THAT(numbers, ElementsAre(1, 2));
  EXPECT_THAT(log.text(), HasSubstr("Thread::ProcessMessages:  Unknown Exception caught"));
}

TEST_F(Tasks, PushesAreDeliveredAndSetsAcknowledgedUnlessAnotherPlayerSentThem) {
  logInListening();
  server.send(iq("type='set' id='c1' from='svc'", "1") + iq("type='get' id='c2' from='svc'", "2") +
              iq("type='set' id='c3' from='eve@live.lorba.test/x'", "666") + iq("type='set' id='c4'", "3"));
  EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
  // c2 is delivered but gets no acknowledgement because it is a get, c3 gets neither, and c4 has
  // no sender, so its result has no "to".
  EXPECT_EQ(server.wire(), R"(<iq type="result" to="svc" id="c1"/><iq type="result" id="c4"/>)");
}

TEST_F(Tasks, AParserThatThrowsLosesOnlyItsOwnPush) {
  support::expectCaughtExceptions();
  logInListening();
  server.send(iq("type='set' id='a'", "many") + iq("type='set' id='b'", "2"));
  EXPECT_THAT(numbers, ElementsAre(2));
  // The acknowledgement does not depend on the parser, so even the unreadable push gets one.
  EXPECT_EQ(server.wire(), R"(<iq type="result" id="a"/><iq type="result" id="b"/>)");
  EXPECT_THAT(log.text(), HasSubstr("Thread::ProcessMessages:  Known Exception caught : stoi"));
}

TEST_F(Tasks, ThePushTokenIsRegisteredAndTheAnswerReported) {
  jabber().signals().SignalPushTokenSet.connect([this] { numbers.push_back(1); });
  jabber().signals().SignalPushTokenError.connect([this] { numbers.push_back(0); });
  logIn();
  jabber().SetPushToken("T");
  EXPECT_EQ(server.wire(), R"(<iq type="set" id="SetPushTokenTask0"><query xmlns="jabber:iq:devicetoken">)"
                           "<token>T</token><platform>android_gcm</platform></query></iq>");
  jabber().SetPushToken("");
  // The answers arrive in reverse order, so the id alone must match them: 1 fails first, then 0
  // succeeds.
  server.send("<iq type='error' id='SetPushTokenTask1'/><iq type='result' id='SetPushTokenTask0'/>");
  EXPECT_THAT(numbers, ElementsAre(0, 1));
}

}  // namespace
