/*
 * Plays touches, text and keys into the director's input and runs frames so that the game can
 * react. Each wait goes through runUntil(), which tests a condition between frames until the
 * game's clock has used up the patience, and then, on a stepped clock, through
 * awaitOtherThreads(). A failed wait becomes a DriverFailure that carries the screen's texts from
 * the moment it is built.
 */
#include "host/driver.h"

#include <algorithm>
#include <thread>

#include "base/clock.h"
#include "base/text.h"
#include "engine/director.h"

namespace host {
namespace {

using engine::director;
using engine::Seconds;

std::string visibleTexts() {
  std::vector<std::string> texts = shownTexts();
  std::ranges::transform(texts, texts.begin(), quote);
  return texts.empty() ? "none" : base::join(texts, " ");
}

}  // namespace

DriverFailure::DriverFailure(const std::string& what) : runtime_error(what + "; visible texts: " + visibleTexts()) {}

void Driver::tap(const Target& target, Seconds patience) { tapAt(see(target, patience).bounds.centre()); }

// Down and up both reach the input before the one frame that follows.
void Driver::tapAt(engine::Vec2 point) {
  director().input().touchDown(point);
  director().input().touchUp(point);
  frame();
}

// A frame runs before each move, so the game sees the touch travel instead of jump. From x 0 to x
// 100 the moves are 5 apart: step 1 gives 5, step 20 gives exactly 100.
void Driver::drag(engine::Vec2 from, engine::Vec2 to) {
  constexpr int kFrames = 20;
  director().input().touchDown(from);
  for (int step = 1; step <= kFrames; ++step) {
    frame();
    director().input().touchMove(from + (to - from) * (1.0 * step / kFrames));
  }
  director().input().touchUp(to);
  frame();
}

void Driver::type(const std::string& text) {
  if (!director().input().typeText(text)) throw DriverFailure("no box has the focus");
  frame();
}

void Driver::back() {
  director().input().keyReleased(engine::Key::kBack);
  frame();
}

ShownNode Driver::see(const Target& target, Seconds patience) {
  std::optional<ShownNode> found;
  // The condition stores the node it finds, so the node returned is the one that ended the wait,
  // with no second search.
  until([&] { return (found = findShown(target)).has_value(); }, target.describe(), patience);
  return *found;  // NOLINT(bugprone-unchecked-optional-access): until() throws unless it was found
}

void Driver::gone(const Target& target, Seconds patience) {
  until([&] { return !findShown(target); }, target.describe() + " to go", patience);
}

void Driver::until(const std::function<bool()>& condition, const std::string& what, Seconds patience) {
  if (!runUntil(condition, patience)) throw DriverFailure("waited in vain for " + what);
}

void Driver::wait(Seconds time) {
  const base::TimePoint start = base::Clock::now();
  while (!director().hasEnded() && !engine::hasElapsed(base::Clock::now() - start, time)) frame();
}

bool Driver::runUntil(const std::function<bool()>& condition, Seconds limit) {
  const base::TimePoint start = base::Clock::now();
  // The condition is tested before the first frame, so what holds already succeeds even with a
  // patience of zero and costs no frame.
  for (; !condition(); frame()) {
    if (director().hasEnded()) return false;
    if (engine::hasElapsed(base::Clock::now() - start, limit)) return awaitOtherThreads(condition);
  }
  return true;
}

bool Driver::awaitOtherThreads(const std::function<bool()>& condition) {
  if (!m_frames.isStepped() || m_realPatience == m_realPatience.zero()) return false;
  const auto deadline = std::chrono::steady_clock::now() + m_realPatience;
  while (!director().hasEnded() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // runStill() adds no game time, so the game's own timers cannot run on while other threads
    // catch up.
    m_frames.runStill();
    if (condition()) return true;
  }
  return false;
}

void Driver::background() {
  director().enterBackground();
  frame();
}

void Driver::foreground() {
  director().enterForeground();
  frame();
}

void Driver::shot(const std::string& file) {
  const auto image = director().captureScreen();
  if (!image || !image->save(file)) throw DriverFailure("cannot write " + file);
}

}  // namespace host
