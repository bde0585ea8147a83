#pragma once

#include <memory>
#include <optional>

#include "host/driver.h"
#include "host/options.h"
#include "host/stand_ins/stand_ins.h"
#include "server/practice_server.h"

namespace host {

// Where the build put the stand-in assets.
std::filesystem::path builtAssets();

// The library, launched, with all that it needs around it. A process can have one, once.
class Game {
 public:
  // Throws std::runtime_error, with a line for the user, if it cannot start.
  explicit Game(const Options& options);
  ~Game();

  FrameLoop& frames() { return m_frames; }
  Driver& driver() { return m_driver; }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): set in the constructor, after the engine starts
  StandIns& standIns() { return *m_standIns; }
  // Null when the game plays on a server elsewhere.
  server::PracticeServer* server() { return m_server.get(); }

 private:
  void connect(const Options& options);

  FrameLoop m_frames;
  Driver m_driver{m_frames};
  std::unique_ptr<server::PracticeServer> m_server;
  std::optional<StandIns> m_standIns;
};

}  // namespace host
