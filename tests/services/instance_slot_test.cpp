#include "services/instance_slot.h"

#include <gtest/gtest.h>

namespace {

struct Counted {
  static inline int alive = 0;
  explicit Counted(int made = 0) : value(made) { ++alive; }
  ~Counted() { --alive; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  int value;
};

using Slot = zelvo::InstanceSlot<Counted>;

// A service made with arguments lives in its slot like any other: one at a time, and gone with the reset.
TEST(InstanceSlot, HoldsWhatIsPutUntilTheReset) {
  EXPECT_EQ(Slot::find(), nullptr);
  Slot::put(std::make_unique<Counted>(1));
  Slot::put(std::make_unique<Counted>(2));
  EXPECT_EQ(Counted::alive, 1);
  EXPECT_EQ(&Slot::get(), Slot::find());
  EXPECT_EQ(Slot::get().value, 2);

  zelvo::destroyAllInstances();
  EXPECT_EQ(Slot::find(), nullptr);
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_EQ(Slot::get().value, 0);
}

}  // namespace
