#pragma once

#include <exception>
#include <string>
#include <vector>

// The loops and task runners of the library log what their work throws and go on, as they must; in a test such a
// catch is a fault all the same. Each test that saw one fails at its end, unless it says that it expects them.
namespace support {

// What was caught during the running test, each as "where: what".
std::vector<std::string> caughtExceptions();

// The running test provokes them on purpose: they fail nothing, and it may check them with caughtExceptions().
void expectCaughtExceptions();
// The same for one type and those derived from it; what else is caught still fails the test. May be said again for
// further types.
template <class Expected>
void expectCaughtExceptions();

// For the test runner: begins the watch for the next test, and ends it with a failure for each unexpected catch.
void watchCatchesOfTest();
void failOnUnexpectedCatches();

namespace detail {
using CatchTest = bool (*)(const std::exception_ptr& caught);
void expectCaughtExceptions(CatchTest isExpected, std::string typeName);
}  // namespace detail

template <class Expected>
void expectCaughtExceptions() {
  detail::expectCaughtExceptions(
      [](const std::exception_ptr& caught) {
        try {
          std::rethrow_exception(caught);
        } catch (const Expected&) {
          return true;
        } catch (...) {
          return false;
        }
      },
      typeid(Expected).name());
}

}  // namespace support
