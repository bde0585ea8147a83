#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/sprite.h"

namespace screens {

// Downloads pictures into the sprites of a list. A sprite keeps its size, and may be gone before its picture arrives.
class PictureRequests {
 public:
  void load(const std::string& url, engine::Sprite& sprite);
  void cancelAll();

 private:
  // Shared with the callbacks, which may outlive the list.
  std::shared_ptr<std::set<int>> m_running = std::make_shared<std::set<int>>();
};

}  // namespace screens
