#pragma once

#include <string>
#include <vector>

// The loops and task runners of the library log what their work throws and go on, as they must; in a test such a
// catch is a fault all the same. Each test that saw one fails at its end, unless it says that it expects them.
namespace support {

// What was caught during the running test, each as "where: what".
std::vector<std::string> caughtExceptions();
// The running test provokes them on purpose: they fail nothing, and it may check them with caughtExceptions().
void expectCaughtExceptions();

// For the test runner: begins the watch for the next test, and ends it with a failure for each unexpected catch.
void watchCatchesOfTest();
void failOnUnexpectedCatches();

}  // namespace support
