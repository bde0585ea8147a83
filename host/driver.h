#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "host/frame_loop.h"
#include "host/screen.h"

namespace host {

// What the game did not do, with the texts that were on the screen instead.
struct DriverFailure : std::runtime_error {
  explicit DriverFailure(const std::string& what);
};

// Plays the game as a person would, through the engine's own input. Frames run inside every call, and times are the
// game's. What does not come about in time throws DriverFailure.
class Driver {
 public:
  static constexpr engine::Seconds kPatience{60};

  explicit Driver(FrameLoop& frames) : m_frames(frames) {}

  void tap(const Target& target, engine::Seconds patience = kPatience);
  void tapAt(engine::Vec2 point);
  void drag(engine::Vec2 from, engine::Vec2 to);
  // Into the focused box.
  void type(const std::string& text);
  void back();

  ShownNode see(const Target& target, engine::Seconds patience = kPatience);
  void gone(const Target& target, engine::Seconds patience = kPatience);
  // `what` completes "waited in vain for".
  void until(const std::function<bool()>& condition, const std::string& what = "a condition",
             engine::Seconds patience = kPatience);
  void wait(engine::Seconds time);
  void frame() { m_frames.runFrame(); }

  void background();
  void foreground();
  void shot(const std::string& file);

 private:
  bool runUntil(const std::function<bool()>& condition, engine::Seconds limit);

  FrameLoop& m_frames;
};

}  // namespace host
