#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/support/temporary_folder.h"

namespace support {

// Puts back what the library keeps for the life of the process, as a new process finds it: no session, no game, the
// singletons and counters as at start, a stopped clock at today's date, and the given folder as the writable one.
void resetLibrary(const std::filesystem::path& writableFolder);

// Starts every test as a new process would, so that a program passes run whole, shuffled or repeated just as it does
// with one case a process; and fails a test in which the library's loops caught an exception that it did not expect,
// in its teardown too.
class FreshStart : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;

 private:
  std::unique_ptr<TemporaryFolder> m_data;
};

}  // namespace support
