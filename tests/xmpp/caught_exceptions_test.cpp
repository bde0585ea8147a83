// What a loop or a task runner catches fails the test it happened in, unless the test expects it.

#include "tests/support/caught_exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <stdexcept>

#include "base/message_loop.h"
#include "xmpp/task_runner.h"

namespace {

using testing::ElementsAre;

struct Runner : xmpp::TaskRunner {
  xmpp::Status SendStanza(const xmpp::Element&) override { return xmpp::Status::Ok; }
  xmpp::Jid OwnJid() const override { return {}; }
  void WakeTasks() override {}
  std::chrono::milliseconds CurrentTime() const override { return {}; }
  void OnTaskException(std::string_view) override {}
};

// A listener that claims every push and cannot read any, as a parser that indexes past the end of a list.
struct BrokenParser : xmpp::XmppTask {
  BrokenParser() : XmppTask(xmpp::HandlerLevel::All) {}
  State ProcessStart() override {
    if (NextStanza()) throw std::out_of_range("vector::_M_range_check");
    return State::Blocked;
  }
  bool HandleStanza(const xmpp::Element& stanza) override {
    QueueStanza(stanza);
    return true;
  }
};

// Ends the watch of this test as the end of a test would, and checks the failures that it adds.
void expectFailureAtTheEnd(const std::string& text) {
  EXPECT_NONFATAL_FAILURE(support::failOnUnexpectedCatches(), text);
  support::watchCatchesOfTest();
}

TEST(CaughtExceptions, APushParserThatThrowsInATaskRunnerFailsTheTest) {
  Runner runner;
  runner.Start(std::make_unique<BrokenParser>());
  runner.RunTasks();
  EXPECT_TRUE(runner.Dispatch(xmpp::Element("vyn:iq:tableinfo", "query")));
  runner.RunTasks();

  EXPECT_THAT(support::caughtExceptions(), ElementsAre("xmpp task: vector::_M_range_check"));
  expectFailureAtTheEnd("xmpp task: vector::_M_range_check");
}

TEST(CaughtExceptions, AMessageLoopThatGoesOnAfterAThrowFailsTheTestEvenIfItHandlesTheThrowItself) {
  base::MessageLoop loop({.name = "worker", .onException = [](std::string_view) {}});
  loop.send([] { throw std::out_of_range("no such seat"); });
  loop.send([] { throw 7; });

  EXPECT_THAT(support::caughtExceptions(), ElementsAre("worker: no such seat", "worker: (no std::exception)"));
  expectFailureAtTheEnd("worker: no such seat");
}

TEST(CaughtExceptions, FailNothingOnceTheTestExpectsThem) {
  support::expectCaughtExceptions();
  base::MessageLoop loop({.name = "worker", .onException = [](std::string_view) {}});
  loop.send([] { throw std::out_of_range("no such seat"); });
  EXPECT_THAT(support::caughtExceptions(), ElementsAre("worker: no such seat"));
  EXPECT_NONFATAL_FAILURE(
      {
        support::failOnUnexpectedCatches();
        ADD_FAILURE() << "only this";
      },
      "only this");
  support::watchCatchesOfTest();
}

}  // namespace
