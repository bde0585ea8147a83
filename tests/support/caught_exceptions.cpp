#include "tests/support/caught_exceptions.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "base/caught.h"

namespace support {
namespace {

struct Catch {
  std::string text;  // "where: what"
  std::exception_ptr exception;
};

struct Catches {
  std::mutex mutex;
  std::vector<Catch> seen;
  bool anyExpected = false;
  std::vector<std::pair<detail::CatchTest, std::string>> expectedTypes;

  bool isExpected(const Catch& caught) const {
    return anyExpected || std::ranges::any_of(expectedTypes, [&](const auto& type) {
             return caught.exception && type.first(caught.exception);
           });
  }
};

Catches& catches() {
  static auto& catches = *new Catches;
  return catches;
}

std::string readable(const std::string& typeName) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeName.c_str(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? name.get() : typeName;
}

}  // namespace

std::vector<std::string> caughtExceptions() {
  const std::lock_guard lock(catches().mutex);
  std::vector<std::string> texts;
  for (const Catch& caught : catches().seen) texts.push_back(caught.text);
  return texts;
}

void expectCaughtExceptions() {
  const std::lock_guard lock(catches().mutex);
  catches().anyExpected = true;
}

void detail::expectCaughtExceptions(CatchTest isExpected, std::string typeName) {
  const std::lock_guard lock(catches().mutex);
  catches().expectedTypes.emplace_back(isExpected, readable(typeName));
}

void watchCatchesOfTest() {
  {
    const std::lock_guard lock(catches().mutex);
    catches().seen.clear();
    catches().anyExpected = false;
    catches().expectedTypes.clear();
  }
  // Called within the handler that caught it, so the exception itself is kept for the check at the end.
  base::watchCatches([](std::string_view where, std::string_view what) {
    const std::lock_guard lock(catches().mutex);
    catches().seen.push_back(
        {.text = std::string(where) + ": " + std::string(what.empty() ? "(no std::exception)" : what),
         .exception = std::current_exception()});
  });
}

void failOnUnexpectedCatches() {
  base::watchCatches({});
  const std::lock_guard lock(catches().mutex);
  std::string list;
  for (const Catch& caught : catches().seen) {
    if (!catches().isExpected(caught)) list += "\n  " + caught.text;
  }
  if (list.empty()) return;
  std::string expected;
  for (const auto& [test, name] : catches().expectedTypes) expected += (expected.empty() ? "" : ", ") + name;
  ADD_FAILURE() << "The library caught and logged what should not have been thrown"
                << (expected.empty() ? "" : " (the test expects only " + expected + ")") << ":" << list;
}

}  // namespace support
