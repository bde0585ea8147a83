/*
 * Turns the command line into Options with CLI11, which checks values and stores them straight
 * into the struct as it parses. The server address and the frame size have parsers of their own,
 * run as callbacks. Their complaints and CLI11's errors alike are runtime_errors and leave
 * parseCommandLine() for the caller to print; only the request for help is handled here.
 */
#include "host/options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "base/numbers.h"
#include "base/text.h"
#include "host/developer_tools.h"

namespace host {
namespace {

constexpr const char* kScriptHelp = R"(
Script commands, one a line (times are game seconds; tap, see and gone wait up to 60, or up to a last number):
  tap "TEXT" | tap picture:NAME | tap X Y      see "TEXT" | see picture:NAME      gone "TEXT" | gone picture:NAME
  drag X1 Y1 X2 Y2    type TEXT    back    wait SECONDS    network on|off    background    foreground    quit
  tree    shot FILE.png    stats)";

// A variable that is set but empty counts as unset. With HOME=/home/me and no XDG_DATA_HOME the
// result is /home/me/.local/share/lorba.
std::filesystem::path defaultDataFolder() {
  const auto variable = [](const char* name) {
    return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
  };
  return (variable("XDG_DATA_HOME").empty() ? variable("HOME") / ".local/share" : variable("XDG_DATA_HOME")) / "lorba";
}

// Both bounds are allowed. Text that is no number and a number out of range give the same
// complaint, so the caller words it to cover both.
std::int64_t numberIn(std::string_view text, std::int64_t low, std::int64_t high, const std::string& complaint) {
  const auto number = base::parseInteger(text);
  if (!number || *number < low || *number > high) throw std::runtime_error(complaint);
  return *number;
}

// "localhost:7000" gives both parts. "localhost" leaves the port unset, which lets Game::connect()
// take the configuration's port. More than one colon is refused, and so is port 0.
ServerAddress parseServer(const std::string& text) {
  const std::string complaint = "--server takes HOST or HOST:PORT, not \"" + text + '"';
  const auto fields = base::split(text, ':');
  if (fields.empty() || fields.size() > 2 || fields[0].empty()) throw std::runtime_error(complaint);
  if (fields.size() == 1) return {fields[0]};
  return {fields[0], numberIn(fields[1], 1, UINT16_MAX, complaint)};
}

// "800x600" splits into 800 and 600; "800" or "800x600x2" does not give two fields and is refused.
engine::Size parseSize(const std::string& text) {
  const std::string complaint = "--size takes WIDTHxHEIGHT, each from 100 to 4096, not \"" + text + '"';
  const auto fields = base::split(text, 'x');
  if (fields.size() != 2) throw std::runtime_error(complaint);
  return {numberIn(fields[0], 100, 4096, complaint), numberIn(fields[1], 100, 4096, complaint)};
}

}  // namespace

std::optional<Options> parseCommandLine(int argc, const char* const* argv) {
  // The default is in place before parsing, so it stays unless --data replaces it.
  Options options{.dataFolder = defaultDataFolder()};
  // add_option_function deduces its value type from a std::function, which it cannot do from a
  // bare lambda.
  const auto text = [](auto store) { return std::function<void(const std::string&)>(store); };

  CLI::App app("Lorba, a dice board game. The mouse is touch, the wheel scrolls, Escape is back.", "lorba");
  app.footer(kScriptHelp);
  app.add_option_function("--server", text([&](const auto& value) { options.server = parseServer(value); }),
                          "Use this game server instead of the embedded one")
      ->option_text("HOST[:PORT]");
  app.add_option("--config", options.configFile, "Hosts, domains, web addresses and keys")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  app.add_option("--data", options.dataFolder, "The writable folder; by default $XDG_DATA_HOME/lorba")
      ->option_text("DIR");
  app.add_option("--assets", options.assetsFolder, "The app's own assets, tried before the stand-ins")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  app.add_option_function("--size", text([&](const auto& value) { options.frameSize = parseSize(value); }),
                          "The frame's size; by default 640x960")
      ->option_text("WxH");
  app.add_flag_callback(
      "--headless", [&] { options.display = Display::kOffscreen; }, "No window and no sound device");
  // The lower bound keeps out 0, which FrameLoop takes to mean real time.
  app.add_option("--speed", options.speed, "Run the clock N times as fast")
      ->check(CLI::Range(0.01, 1e6))
      ->option_text("N");
  app.add_option("--seed", options.seed, "The embedded server's random numbers")->option_text("N");
  // The delimiter splits one argument into several rolls, and the range is checked for each:
  // "4,3,6" stores 4, 3 and 6, while "4,7" is refused.
  app.add_option("--dice", options.dice, "The embedded server's first rolls")
      ->delimiter(',')
      ->check(CLI::Range(1, 6))
      ->option_text("4,3,6");
  // A name outside the list is refused here, so openDeveloperToolLater() gets only names it
  // accepts.
  app.add_option("--open", options.tool,
                 "Once the main menu is up: profiler, server-switch, picture-tutorial or tutorial-slides")
      ->check(CLI::IsMember(developerToolNames()))
      ->option_text("TOOL");
  app.add_option("--script", options.script, "Run these commands, then quit; - reads them from standard input")
      ->option_text("FILE");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Help is not a failure: it goes to standard output, and the empty result makes main() return
    // success.
    std::cout << app.help();
    return std::nullopt;
  }
  return options;
}

}  // namespace host
