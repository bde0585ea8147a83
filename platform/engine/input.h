#pragma once

#include <functional>

#include "engine/geometry.h"

namespace engine {

// In world coordinates.
struct Touch {
  Vec2 location;
  Vec2 previous;
  Vec2 start;
};

// A listener hears the rest of a touch only if `began` accepted it.
struct TouchListener {
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  // Whether an accepted touch is kept from the nodes beneath.
  bool swallows = true;
};

enum class Key { kOther = 0, kBack = 6, kBackspace = 7, kEnter = 10 };

// The release of a key.
struct KeyEvent {
  Key key = Key::kOther;
  bool stopped = false;

  // Keeps the event from the nodes beneath.
  void stop() { stopped = true; }
};

using KeyListener = std::function<void(KeyEvent&)>;

}  // namespace engine
