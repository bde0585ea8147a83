#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/shell_test.h"

namespace bench {

// The whole game on a scripted server, drawn off screen, with its data in a folder of its own.
class ScriptedGame : public support::ShellTest {
 public:
  explicit ScriptedGame(const std::filesystem::path& data) {
    engine::setLogSink([](auto, auto, auto) {});  // the captured log would grow
    options.dataFolder = data;
    options.display = host::Display::kOffscreen;
  }

 protected:
  static void check(bool met, const char* what) {
    if (!met) throw std::runtime_error(std::string("the bench missed ") + what);
  }

 private:
  void TestBody() override {}
};

}  // namespace bench
