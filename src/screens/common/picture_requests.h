#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"

namespace screens {

// Downloads pictures into the sprites of a list. A sprite keeps its size, and may be gone before its picture arrives.
class PictureRequests {
 public:
  void load(const std::string& url, engine::Sprite& sprite);
  void cancelAll();

 private:
  struct Request {
    int id;
    engine::Weak<engine::Sprite> sprite;
  };

  std::vector<Request> m_requests;
};

}  // namespace screens
