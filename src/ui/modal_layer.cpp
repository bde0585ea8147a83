/*
 * Gives a node one key listener that stops each event it receives, and builds on it a layer that
 * also swallows touches.
 */
#include "ui/modal_layer.h"

#include "services/log.h"

namespace ui {

void catchKeys(engine::Node& node, std::string logLine, std::function<void()> onBack) {
  node.setKeyListener([logLine = std::move(logLine), onBack = std::move(onBack)](engine::KeyEvent& event) {
    if (!logLine.empty()) zelvo::logDebug("VYN", "%s", logLine.c_str());
    // Stopped before the handler runs, and for all keys, so that a key without an action here goes
    // no further either.
    event.stop();
    if (event.key == engine::Key::kBack && onBack) onBack();
  });
}

ModalLayer::ModalLayer(std::string keyLogLine, Keys keys) : m_keyLogLine(std::move(keyLogLine)) {
  swallowTouches();
  if (keys == Keys::kAtOnce) takeKeys();
}

void ModalLayer::takeKeys() {
  // The virtual call is resolved when a key arrives, so a derived class's onBackKey is reached
  // even though the listener may be set in the base constructor.
  catchKeys(*this, m_keyLogLine, [this] { onBackKey(); });
}

}  // namespace ui
