#include "base/process_callback.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct First {};
struct Second {};
using FirstCallback = base::ProcessCallback<First, void(std::string)>;
using SecondCallback = base::ProcessCallback<Second, void(std::string)>;

// A caller falls back on its own default when nothing is set, so the answer to that matters as much as the call.
TEST(ProcessCallback, EachKindHasItsOwnAndSaysWhetherItCalled) {
  std::string first;
  FirstCallback::set([&first](std::string text) { first += text; });
  EXPECT_TRUE(FirstCallback::call("a"));
  EXPECT_FALSE(SecondCallback::call("b"));
  EXPECT_EQ(first, "a");

  FirstCallback::set({});
  EXPECT_FALSE(FirstCallback::call("c"));
  EXPECT_EQ(first, "a");
}

}  // namespace
