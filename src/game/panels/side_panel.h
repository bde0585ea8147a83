#pragma once

#include "engine/node.h"

namespace SnakeLadder {

// A panel that slides in from the left edge. It keeps the touches on it, and one beside it sends it away. While it
// slides it can be neither opened nor closed.
class SidePanel : public engine::Node {
 public:
  // From the start of the slide in to the start of the slide out.
  bool isShown() const { return m_shown; }
  bool isSliding() const { return hasActions(); }

  // To that height of its middle.
  void slideIn(float y);
  void backButton();

 protected:
  // The background is stretched by these factors.
  explicit SidePanel(engine::Vec2 stretch = {1, 1});
  void createBackButton();

 private:
  bool m_shown = false;
};

}  // namespace SnakeLadder
