// What a loop or a task runner catches fails the test it happened in, unless the test expects it.

#include "tests/support/caught_exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/files.h"
#include "base/message_loop.h"
#include "engine/files.h"
#include "protocol/reader.h"
#include "services/instance_slot.h"
#include "xmpp/task_runner.h"

namespace {

using testing::ElementsAre;

// The least that a TaskRunner needs. OnTaskException does nothing, so a task's throw shows up only
// in support::caughtExceptions().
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
    // The queue is empty on the first run, so the task just blocks. It throws on a later run, once
    // HandleStanza has queued a stanza, and so the throw comes out of RunTasks, not out of
    // Dispatch.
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
  // The macro wants exactly one non-fatal failure whose message contains the text; none, or two,
  // would fail the test.
  EXPECT_NONFATAL_FAILURE(support::failOnUnexpectedCatches(), text);
  // Starts a new watch, so that the catches just checked do not fail this test again when it
  // really ends.
  support::watchCatchesOfTest();
}

TEST(CaughtExceptions, APushParserThatThrowsInATaskRunnerFailsTheTest) {
  Runner runner;
  runner.Start(std::make_unique<BrokenParser>());
  // Lets the task start and block before any stanza is there.
  runner.RunTasks();
  // True because the parser claims the stanza; the stanza is only queued here, and the next
  // RunTasks brings the throw.
  EXPECT_TRUE(runner.Dispatch(xmpp::Element("vyn:iq:tableinfo", "query")));
  runner.RunTasks();

  EXPECT_THAT(support::caughtExceptions(), ElementsAre("xmpp task: vector::_M_range_check"));
  expectFailureAtTheEnd("xmpp task: vector::_M_range_check");
}

TEST(CaughtExceptions, AMessageLoopThatGoesOnAfterAThrowFailsTheTestEvenIfItHandlesTheThrowItself) {
  base::MessageLoop loop({.name = "worker", .onException = [](std::string_view) {}});
  loop.send([] { throw std::out_of_range("no such seat"); });
  // An int has no what(), so the record holds a fixed text in its place. That it is recorded at
  // all shows that the loop went on after the first throw.
  loop.send([] { throw 7; });

  EXPECT_THAT(support::caughtExceptions(), ElementsAre("worker: no such seat", "worker: (no std::exception)"));
  expectFailureAtTheEnd("worker: no such seat");
}

TEST(CaughtExceptions, FailNothingOnceTheTestExpectsThem) {
  support::expectCaughtExceptions();
  base::MessageLoop loop({.name = "worker", .onException = [](std::string_view) {}});
  loop.send([] { throw std::out_of_range("no such seat"); });
  // Expected catches are still recorded; only the failure at the end is left out.
  EXPECT_THAT(support::caughtExceptions(), ElementsAre("worker: no such seat"));
  // The macro cannot check that there is no failure, so one is added by hand. If
  // failOnUnexpectedCatches() added another, there would be two and the check would fail.
  EXPECT_NONFATAL_FAILURE(
      {
        support::failOnUnexpectedCatches();
        ADD_FAILURE() << "only this";
      },
      "only this");
  support::watchCatchesOfTest();
}

// A type derived from an expected one, to show that the match follows inheritance.
struct MalformedSeat : protocol::MalformedMessage {
  using MalformedMessage::MalformedMessage;
};

TEST(CaughtExceptions, AnExpectedTypeLetsThatTypeAndItsKinThroughAndNoOther) {
  // The two calls add up: the second type joins the first instead of replacing it.
  support::expectCaughtExceptions<protocol::MalformedMessage>();
  support::expectCaughtExceptions<std::length_error>();
  base::MessageLoop loop({.name = "reader", .onException = [](std::string_view) {}});
  loop.send([] { throw protocol::MalformedMessage("not a number"); });
  loop.send([] { throw MalformedSeat("no such seat"); });
  loop.send([] { throw std::length_error("too long"); });
  loop.send([] { throw std::out_of_range("vector::_M_range_check"); });
  loop.send([] { throw 7; });
  // Of the five throws the first three pass: MalformedMessage, MalformedSeat as its kin, and
  // length_error. An out_of_range shares only a base with length_error, so it is reported, and so
  // is the int, which is no std::exception.
  EXPECT_NONFATAL_FAILURE(support::failOnUnexpectedCatches(),
                          "(the test expects only protocol::MalformedMessage, std::length_error):\n"
                          "  reader: vector::_M_range_check\n"
                          "  reader: (no std::exception)");
  support::watchCatchesOfTest();
}

// A service whose thread catches a throw while the service ends, as the reset between tests ends it.
struct CatchesAsItEnds {
  CatchesAsItEnds(const CatchesAsItEnds&) = delete;
  CatchesAsItEnds& operator=(const CatchesAsItEnds&) = delete;
  // The body of a destructor runs before the members go, so the loop is still there to run the
  // work and catch its throw.
  ~CatchesAsItEnds() {
    loop.send([] { throw std::runtime_error("thrown as the service ends"); });
  }

  base::MessageLoop loop{{.name = "ending", .onException = [](std::string_view) {}}};

 private:
  // The constructor is private, so that the slot makes the service.
  friend zelvo::InstanceSlot<CatchesAsItEnds>;
  CatchesAsItEnds() = default;
};

// Each passes by itself, and must fail at its end. Only the test below runs them, each in a process of its own.
TEST(CaughtExceptions, DISABLED_SwallowedInTheBody) {
  base::MessageLoop loop({.name = "body", .onException = [](std::string_view) {}});
  loop.send([] { throw std::out_of_range("thrown in the body"); });
}

// The body only brings the service to life. The throw comes after the body, when the service ends,
// so the watch must last until then.
TEST(CaughtExceptions, DISABLED_SwallowedInTheTeardown) { zelvo::InstanceSlot<CatchesAsItEnds>::get(); }

TEST(CaughtExceptions, EveryTestIsWatchedFromItsStartToTheEndOfWhatItLeaves) {
  const std::pair<const char*, const char*> kCases[] = {
      {"DISABLED_SwallowedInTheBody", "body: thrown in the body"},
      {"DISABLED_SwallowedInTheTeardown", "ending: thrown as the service ends"}};
  const std::filesystem::path out = engine::files::writablePath() + "out";
  for (const auto& [name, caught] : kCases) {
    // Runs this same test program again. A disabled test runs only with the first flag, and the
    // filter needs its full name, prefix included.
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() +
                                " --gtest_also_run_disabled_tests --gtest_filter=CaughtExceptions." + name + " >" +
                                out.string() + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string output = base::readFile(out).value_or("");
    // std::system returns a wait status, which has an exit code only if the process exited. A
    // Google Test program exits with 1 when a test fails, so a crash does not pass for the
    // expected failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << name << ":\n" << output;
    EXPECT_THAT(output, testing::HasSubstr(std::string("[  FAILED  ] CaughtExceptions.") + name)) << output;
    EXPECT_THAT(output, testing::HasSubstr("should not have been thrown:\n  " + std::string(caught))) << output;
  }
}

}  // namespace
