/*
 * Turns lines of text into Commands and runs them against a Game. Parsing and running are
 * separate: parseCommand() reads a whole line and returns a function that touches the game only
 * when called. A script file is therefore checked to its end before its first command runs, and
 * stops at the first failure. Standard input is served line by line while the game goes on, and a
 * failure there is only reported.
 */
#include "host/script.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/files.h"
#include "host/game.h"

namespace host {
namespace {

using engine::Seconds;
using engine::Vec2;

// The words after a command's name. A text in quotes is one word, in which \n, \" and \\ are escapes.
class Arguments {
 public:
  // Keeps a view, not a copy, so the line must outlive this object. What the methods return are
  // copies, which a Command may hold for longer.
  explicit Arguments(std::string_view text) : m_rest(base::trim(text)) {}

  bool atEnd() const { return m_rest.empty(); }
  bool atTarget() const { return m_rest.starts_with('"') || m_rest.starts_with(kPicture); }

  // With no white space left the search gives npos, and take() then returns the whole rest.
  std::string word() {
    if (atEnd()) throw std::runtime_error("an argument is missing");
    if (m_rest.starts_with('"')) return quoted();
    return take(m_rest.find_first_of(base::kWhiteSpace));
  }

  // All that is left, unless it is in quotes.
  std::string text() { return atEnd() || m_rest.starts_with('"') ? word() : take(m_rest.size()); }

  double number() {
    const std::string text = word();
    const auto number = base::parseDouble(text);
    if (!number) throw std::runtime_error(text + " is not a number");
    return *number;
  }

  // Braces evaluate from left to right, so x is read before y; the arguments of a plain function
  // call would have no fixed order.
  Vec2 point() { return {number(), number()}; }
  Seconds patience() { return atEnd() ? Driver::kPatience : Seconds(number()); }

  Target target() {
    if (!atTarget()) throw std::runtime_error("expected \"TEXT\" or picture:NAME");
    // The name after the prefix is read as a word too, so it may be quoted to hold spaces:
    // picture:"my file.png".
    if (!m_rest.starts_with(kPicture)) return word();
    m_rest.remove_prefix(kPicture.size());
    return picture(word());
  }

 private:
  static constexpr std::string_view kPicture = "picture:";

  // Cuts off the front and trims what follows, so the rest starts at the next word. The length may
  // exceed the rest: substr() stops at the end, which is why the size of the result is used after
  // it.
  std::string take(std::size_t length) {
    std::string taken(m_rest.substr(0, length));
    m_rest = base::trim(m_rest.substr(taken.size()));
    return taken;
  }

  std::string quoted() {
    std::string text;
    // Starts behind the opening quote. In "a\"b" the backslash is skipped, the quote after it is
    // kept, and the last quote ends the word as a"b. A backslash before any other character but n
    // yields that character.
    for (std::size_t i = 1; i < m_rest.size(); ++i) {
      // Takes the raw text up to and including the closing quote off the rest, but returns the
      // unescaped one.
      if (m_rest[i] == '"') return take(i + 1), text;
      const bool escaped = m_rest[i] == '\\' && i + 1 < m_rest.size();
      i += escaped;
      text += escaped && m_rest[i] == 'n' ? '\n' : m_rest[i];
    }
    throw std::runtime_error("a quote is not closed");
  }

  std::string_view m_rest;
};

// One JSON object. quote() escapes the names' quotes, backslashes and line breaks as JSON does.
// The two timings are 0 until a frame has been measured.
std::string statistics(Game& game) {
  std::vector<std::string> missing = engine::files::missingAssets();
  std::ranges::transform(missing, missing.begin(), quote);
  const FrameLoop::Statistics& frames = game.frames().statistics();
  return base::format(
      R"({"frames_drawn":%ld,"nodes":%d,"rss_kb":%ld,"missing_assets":[%s],"update_ms_p99":%.3f,"frame_ms_p99":%.3f})",
      frames.framesDrawn, countNodes(), residentKilobytes(), base::join(missing, ",").c_str(),
      frames.update.p99Milliseconds(), frames.frame.p99Milliseconds());
}

template <class Method, class... Values>
Command drive(Method method, Values... values) {
  // The values are captured by copy, since the Arguments they came from are gone when the command
  // runs. A result, such as the node from see(), is dropped; only the wait counts.
  return [=](Game& game, std::ostream&) { (game.driver().*method)(values...); };
}

template <class Method>
Command driveAtTarget(Method method, Arguments& arguments) {
  // Read in a statement of its own, because the order in which call arguments are evaluated is not
  // fixed and the target comes before the patience.
  const Target target = arguments.target();
  return drive(method, target, arguments.patience());
}

Command parseDrag(Arguments& arguments) {
  const Vec2 from = arguments.point();
  return drive(&Driver::drag, from, arguments.point());
}

Command parseNetwork(Arguments& arguments) {
  const std::string state = arguments.word();
  // Checked while parsing, so a wrong word in a script file shows up before the game starts.
  if (state != "on" && state != "off") throw std::runtime_error("expected on or off");
  return [state](Game& game, std::ostream&) {
    game.standIns().setNetwork(state == "on");
    game.driver().frame();
  };
}

void quit(Game& game, std::ostream&) {
  engine::director().end();
  game.driver().frame();
}

// Each entry reads its arguments and returns the Command without running it. A pointer to a method
// carries no default arguments, so the patience is always passed.
const std::map<std::string, Command (*)(Arguments&)> kCommands = {
    {"tap",
     [](Arguments& a) { return a.atTarget() ? driveAtTarget(&Driver::tap, a) : drive(&Driver::tapAt, a.point()); }},
    {"see", [](Arguments& a) { return driveAtTarget(&Driver::see, a); }},
    {"gone", [](Arguments& a) { return driveAtTarget(&Driver::gone, a); }},
    {"drag", parseDrag},
    {"type", [](Arguments& a) { return drive(&Driver::type, a.text()); }},
    {"back", [](Arguments&) { return drive(&Driver::back); }},
    {"wait", [](Arguments& a) { return drive(&Driver::wait, Seconds(a.number())); }},
    {"network", parseNetwork},
    {"background", [](Arguments&) { return drive(&Driver::background); }},
    {"foreground", [](Arguments&) { return drive(&Driver::foreground); }},
    {"quit", [](Arguments&) { return Command(quit); }},
    {"tree", [](Arguments&) { return Command([](Game&, std::ostream& out) { out << dumpTree(); }); }},
    {"shot", [](Arguments& a) { return drive(&Driver::shot, a.text()); }},
    {"stats",
     [](Arguments&) { return Command([](Game& game, std::ostream& out) { out << statistics(game) << '\n'; }); }},
};

// Lets the game run on until standard input has a whole line. Nothing when the input or the game has ended.
std::optional<std::string> awaitLine(Game& game, std::string& buffer) {
  while (!engine::director().hasEnded()) {
    // One read can bring several lines. They are handed out one per call, and what follows the
    // line break stays in the buffer for the next.
    if (const std::size_t end = buffer.find('\n'); end != buffer.npos) {
      std::string line = buffer.substr(0, end);
      buffer.erase(0, end + 1);
      return line;
    }
    // The timeout of zero keeps poll() from blocking, so the game gets a frame whenever no input
    // is waiting.
    if (pollfd input{STDIN_FILENO, POLLIN}; poll(&input, 1, 0) <= 0) {
      game.driver().frame();
      continue;
    }
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count <= 0 && buffer.empty()) break;
    // When the input ends within a line, the added line break completes it: a last "quit" without
    // one is still served. The next call finds the buffer empty and stops.
    buffer += count > 0 ? std::string_view(bytes, count) : "\n";
  }
  return std::nullopt;
}

}  // namespace

Command parseCommand(std::string_view line) {
  Arguments arguments(line);
  // An empty Command stands for a blank line or a comment; callers test for it before they call
  // it.
  if (arguments.atEnd() || base::trim(line).starts_with('#')) return {};
  const std::string name = arguments.word();
  const auto parser = kCommands.find(name);
  if (parser == kCommands.end()) throw std::runtime_error("there is no command " + name);
  Command command = parser->second(arguments);
  // Checked after the parser has taken what it needs, so "back 3" is refused rather than run with
  // the 3 ignored.
  if (!arguments.atEnd()) throw std::runtime_error("too many arguments for " + name);
  return command;
}

std::function<bool(Game&)> loadScript(const std::filesystem::path& file) {
  const auto text = base::readFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());

  std::vector<std::pair<std::string, Command>> commands;
  int number = 0;
  for (const std::string& line : base::split(*text, '\n')) {
    // Counts blank lines and comments as well, so the number matches the file. A complaint then
    // starts like "test.txt:3: tap "Play": ".
    const std::string place =
        base::format("%s:%d: %s: ", file.c_str(), ++number, std::string(base::trim(line)).c_str());
    try {
      if (Command command = parseCommand(line)) commands.emplace_back(place, std::move(command));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(place + error.what());
    }
  }
  return [commands = std::move(commands)](Game& game) {
    for (const auto& [place, command] : commands) {
      try {
        command(game, std::cout);
      } catch (const DriverFailure& failure) {
        // Only what the game failed to do ends the script with false; other exceptions go on to
        // the caller.
        std::cerr << place << failure.what() << '\n';
        return false;
      }
    }
    return true;
  };
}

void serveStandardInput(Game& game) {
  std::string buffer;
  while (const auto line = awaitLine(game, buffer)) {
    try {
      const Command command = parseCommand(*line);  // NOLINT(bugprone-unchecked-optional-access): the loop's test
      if (!command) continue;
      command(game, std::cout);
      // Every command gets one closing line, "ok" or "fail", after its own output, while blank
      // lines and comments get none. The flush lets a program at the other end of a pipe wait for
      // it.
      std::cout << "ok" << std::endl;
    } catch (const std::runtime_error& error) {
      std::cout << "fail: " << error.what() << std::endl;
    }
  }
}

}  // namespace host
