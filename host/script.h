#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string_view>

namespace host {

class Game;

// Writes its answer, if it has one, to the stream. Throws DriverFailure.
using Command = std::function<void(Game& game, std::ostream& out)>;

// Empty for a blank line or a comment. Throws std::runtime_error for a line that is no command.
Command parseCommand(std::string_view line);

// Reads the whole file before it runs any of it, and throws as parseCommand() does. What it gives runs the commands
// and returns false, after a line on standard error, at the first that fails.
std::function<bool(Game& game)> loadScript(const std::filesystem::path& file);

// Runs the commands on standard input as they come, and answers each with "ok" or "fail: why".
void serveStandardInput(Game& game);

}  // namespace host
