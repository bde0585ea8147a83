#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/label.h"
#include "engine/sprite.h"

namespace screens {

// Two tabs at the top of the screen. A press only calls the tab's action, which may refuse to switch.
class TabBar : public engine::Sprite {
 public:
  enum Side { kLeft, kRight };
  struct Tab {
    std::string caption;
    std::function<void()> action;
    engine::Color activeColor = engine::color::kYellow;
    int z = 0;  // on the bar
  };

  // `heightShare` is a button's share of the bar's height. The left tab starts active.
  TabBar(const Tab& left, const Tab& right, float heightShare);

  void select(Side side);

 private:
  struct Button {
    engine::Node* highlight = nullptr;
    engine::Label* caption = nullptr;
    engine::Color activeColor;
  };

  Button addTab(const Tab& tab, Side side, float heightShare);

  std::array<Button, 2> m_buttons;
};

}  // namespace screens
