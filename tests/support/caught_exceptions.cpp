#include "tests/support/caught_exceptions.h"

#include <gtest/gtest.h>

#include <mutex>

#include "base/caught.h"

namespace support {
namespace {

struct Catches {
  std::mutex mutex;
  std::vector<std::string> seen;
  bool expected = false;
};

Catches& catches() {
  static auto& catches = *new Catches;
  return catches;
}

}  // namespace

std::vector<std::string> caughtExceptions() {
  const std::lock_guard lock(catches().mutex);
  return catches().seen;
}

void expectCaughtExceptions() {
  const std::lock_guard lock(catches().mutex);
  catches().expected = true;
}

void watchCatchesOfTest() {
  {
    const std::lock_guard lock(catches().mutex);
    catches().seen.clear();
    catches().expected = false;
  }
  base::watchCatches([](std::string_view where, std::string_view what) {
    const std::lock_guard lock(catches().mutex);
    catches().seen.push_back(std::string(where) + ": " + std::string(what.empty() ? "(no std::exception)" : what));
  });
}

void failOnUnexpectedCatches() {
  base::watchCatches({});
  const std::lock_guard lock(catches().mutex);
  if (catches().expected || catches().seen.empty()) return;
  std::string list;
  for (const std::string& caught : catches().seen) list += "\n  " + caught;
  ADD_FAILURE() << "The library caught and logged what should not have been thrown:" << list;
}

}  // namespace support
