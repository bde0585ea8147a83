#pragma once

#include "engine/layer.h"

namespace ui {

// Makes the node stop every key, write `logLine` (if it is not empty) for it, and act on the back key.
void catchKeys(engine::Node& node, std::string logLine, std::function<void()> onBack);

// A screen that keeps all touches and keys from what lies beneath.
class ModalLayer : public engine::Layer {
 protected:
  enum class Keys {
    kAtOnce,
    kWhenTaken,  // For a screen that takes keys at a later step of its building, through `takeKeys`.
  };

  // Touches are kept from the start.
  explicit ModalLayer(std::string keyLogLine = {}, Keys keys = Keys::kAtOnce);

  void takeKeys();
  virtual void onBackKey() {}

 private:
  std::string m_keyLogLine;
};

}  // namespace ui
