/*
 * Checks how a TaskRunner offers stanzas to its tasks, times them out and goes on after one
 * throws. Tasks and runner write into one string, the runner's trace, so its order shows who was
 * called and when. Time stands still unless a test sets now.
 */
#include "xmpp/task_runner.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/caught_exceptions.h"

namespace xmpp {
namespace {

using namespace std::chrono_literals;

struct Runner : TaskRunner {
  Status SendStanza(const Element&) override { return Status::Ok; }
  Jid OwnJid() const override { return {}; }
  void WakeTasks() override {}
  std::chrono::milliseconds CurrentTime() const override { return now; }
  void OnTaskException(std::string_view what) override { trace += what; }

  std::chrono::milliseconds now{0};
  std::string trace;
};

// Adds its name to the trace for each stanza it is offered.
struct Claimer : XmppTask {
  Claimer(std::string& sharedTrace, char letter, HandlerLevel level, bool claiming)
      : XmppTask(level), trace(sharedTrace), name(letter), claims(claiming) {}
  State ProcessStart() override { return State::Blocked; }
  bool HandleStanza(const Element&) override {
    trace += name;
    return claims;
  }

  std::string& trace;
  char name;
  bool claims;
};

// Throws the name of every stanza it takes.
struct Thrower : XmppTask {
  Thrower() : XmppTask(HandlerLevel::All) {}
  State ProcessStart() override {
    if (const auto stanza = NextStanza()) throw std::runtime_error(stanza->name().local);
    return State::Blocked;
  }
  bool HandleStanza(const Element& stanza) override {
    QueueStanza(stanza);
    return true;
  }
};

TEST(TaskRunner, OffersAStanzaLevelByLevelUntilItIsClaimed) {
  Runner runner;
  using enum HandlerLevel;
  // Started out of order on purpose. The peeking task sees the stanza without ending the search,
  // though it claims; then b, c and d decline and e claims, so y and x are not asked. The task at
  // level None is never offered anything.
  const std::tuple<char, HandlerLevel, bool> tasks[] = {{'x', All, true},     {'d', Type, false}, {'e', Type, true},
                                                        {'y', Type, true},    {'z', None, true},  {'c', Sender, false},
                                                        {'b', Single, false}, {'a', Peek, true}};
  for (const auto& [name, level, claims] : tasks)
    runner.Start(std::make_unique<Claimer>(runner.trace, name, level, claims));
  EXPECT_TRUE(runner.Dispatch({}));
  EXPECT_EQ(runner.trace, "abcde");
}

TEST(TaskRunner, ATaskThatTimesOutSaysSoOnceAndIsOfferedNothingMore) {
  Runner runner;
  auto task = std::make_unique<Claimer>(runner.trace, 'a', HandlerLevel::All, true);
  task->SetTimeout(30s);
  task->SignalTimeout.connect([&] { runner.trace += "late"; });
  // The 30 seconds count from Start and not from SetTimeout, so the task is due at 130 s: nothing
  // happens at 129.999 s.
  runner.now = 100s;
  runner.Start(std::move(task));

  runner.now = 129'999ms;
  runner.PollTasks();
  EXPECT_EQ(runner.trace, "");
  runner.now = 130s;
  runner.PollTasks();
  // A second poll must not signal again.
  runner.PollTasks();
  // The only task has timed out, so no one is left to claim the stanza.
  EXPECT_FALSE(runner.Dispatch({}));
  EXPECT_EQ(runner.trace, "late");
}

TEST(TaskRunner, AListenerThatThrowsGoesOnWithTheNextStanza) {
  // Without this the two caught throws would fail the test at its end.
  support::expectCaughtExceptions();
  Runner runner;
  runner.Start(std::make_unique<Thrower>());
  runner.Dispatch(Element("", "a"));
  runner.Dispatch(Element("", "b"));
  // Both stanzas are queued by now. The first throw ends one run of the task, which is then run
  // again and takes the second.
  runner.RunTasks();
  EXPECT_EQ(runner.trace, "ab");
}

}  // namespace
}  // namespace xmpp
