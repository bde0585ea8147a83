/*
 * Reads the command line, starts the game and feeds it from a script file, from standard input or
 * from the player, then turns the outcome into an exit code.
 */
#include <csignal>
#include <iostream>

#include "engine/director.h"
#include "host/allocator.h"
#include "host/game.h"
#include "host/script.h"

namespace {

enum ExitCode { kSuccess = 0, kScriptFailed = 1, kCannotStart = 2 };

ExitCode play(const host::Options& options) {
  const bool fromFile = !options.script.empty() && options.script != "-";
  // Parsed before the game exists, so a mistake in the script ends with kCannotStart and opens no
  // window.
  const auto script = fromFile ? host::loadScript(options.script) : nullptr;

  host::Game game(options);
  if (!options.script.empty()) game.frames().setLongestSleep(engine::director().frameInterval());
  if (script) return script(game) ? kSuccess : kScriptFailed;
  if (options.script == "-") {
    host::serveStandardInput(game);
    return kSuccess;
  }
  while (!engine::director().hasEnded()) game.frames().runFrame();
  return kSuccess;
}

}  // namespace

int main(int argc, char** argv) try {
  host::tuneAllocator();
  // Writing to a closed pipe or socket now returns an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  const auto options = host::parseCommandLine(argc, argv);
  return options ? play(*options) : kSuccess;
} catch (const std::runtime_error& error) {
  std::cerr << "lorba: " << error.what() << '\n';
  return kCannotStart;
}
