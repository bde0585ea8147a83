/*
 * Runs the linked tests with a FreshStart listener, which googletest owns once appended.
 */
#include <gmock/gmock.h>

#include "tests/support/fresh_start.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new support::FreshStart);
  return RUN_ALL_TESTS();
}
