#pragma once

#include <chrono>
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
//
// On a stepped clock the frames wait for the message loops, but not for what no loop can vouch for: a blocking loop
// such as the HTTP thread's, a thread of its own such as a web server's, bytes that the kernel has yet to hand over.
// A busy machine can make those take longer than a stepped wait, which may run through its game time in milliseconds.
// Given a real patience, a wait whose game time is up holds the clock and gives them that much real time before it
// fails, so that what the game itself must do in time is still judged by the game's time alone. Tests set one; a
// script that polls with short waits, which fail as a rule, keeps none.
class Driver {
 public:
  static constexpr engine::Seconds kPatience{60};

  explicit Driver(FrameLoop& frames) : m_frames(frames) {}
  void setRealPatience(std::chrono::milliseconds patience) { m_realPatience = patience; }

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
  bool awaitOtherThreads(const std::function<bool()>& condition);

  FrameLoop& m_frames;
  std::chrono::milliseconds m_realPatience{0};
};

}  // namespace host
