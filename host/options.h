#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace host {

struct ServerAddress {
  std::string host;
  std::optional<std::uint16_t> port;
};

enum class Display {
  kWindow,
  kOffscreen,
  kNone,  // draws only for a screenshot
};

struct Options {
  std::optional<ServerAddress> server;  // none: the embedded one, unless the configuration names a host
  std::filesystem::path configFile;
  std::filesystem::path dataFolder;  // empty: the engine's folders are set already
  std::filesystem::path assetsFolder;
  engine::Size frameSize{640, 960};
  Display display = Display::kWindow;
  double speed = 1;  // may be infinite
  std::optional<std::uint64_t> seed;
  std::vector<int> dice;
  std::string tool;
  std::string script;  // a file, or "-"
};

// Nothing after --help. Throws std::runtime_error, with a line for the user, for a bad command line.
std::optional<Options> parseCommandLine(int argc, const char* const* argv);

}  // namespace host
