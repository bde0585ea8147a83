#pragma once

#include <memory>
#include <string>

#include "engine/layer.h"

namespace SnakeLadder {

// A red banner that dips in from the top edge, and removes itself afterwards.
class InGameNotification : public engine::ColorLayer {
 public:
  static std::unique_ptr<InGameNotification> create(const std::string& text) {
    return std::make_unique<InGameNotification>(text);
  }
  explicit InGameNotification(const std::string& text) : ColorLayer(engine::color::kRed) { initDisplay(text); }

  void showNotification();

 private:
  void initDisplay(const std::string& text);
};

}  // namespace SnakeLadder
