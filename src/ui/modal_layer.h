#pragma once

#include "engine/layer.h"

namespace ui {

// Makes the node stop every key, write `logLine` (if it is not empty) for it, and act on the back key.
void catchKeys(engine::Node& node, std::string logLine, std::function<void()> onBack);

// A screen that keeps all touches and keys from what lies beneath it.
class ModalLayer : public engine::Layer {
 protected:
  explicit ModalLayer(std::string keyLogLine = {});

  virtual void onBackKey() {}
};

}  // namespace ui
