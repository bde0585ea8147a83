#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/director.h"
#include "engine/menu.h"
#include "engine/sprite.h"

// What the developer tools' screens have in common.
namespace zelvo {

// Gives a button two faces of the same kind, the pressed one dimmed.
template <class Face = engine::Sprite, class... Arguments>
void setDimmingFaces(engine::MenuItem& button, const Arguments&... face) {
  constexpr int kPressedOpacity = 100;
  auto pressed = std::make_unique<Face>(face...);
  pressed->setOpacity(kPressedOpacity);
  button.setNormalFace(std::make_unique<Face>(face...));
  button.setPressedFace(std::move(pressed));
}

template <class Face = engine::Sprite, class... Arguments>
std::unique_ptr<engine::MenuItem> makeDimmingButton(engine::MenuItem::Handler handler, const Arguments&... face) {
  auto button = std::make_unique<engine::MenuItem>(std::make_unique<Face>(face...), nullptr, std::move(handler));
  setDimmingFaces<Face>(*button, face...);
  return button;
}

// Lines the children up from left to right, centred on the menu's position.
void alignInRow(engine::Menu& menu, float gap);

// The small button on the running scene's content layer through which a tool is reached. It owns the tool until the
// first press puts that on the content layer too.
class ToolOpener : public engine::Menu {
 public:
  struct Tool {
    std::unique_ptr<engine::Node> layer;
    int tag;
    std::function<void()> open;  // Runs at every press, once the opener is hidden and the layer is on stage.
  };

  // Null when no scene is running.
  static ToolOpener* attach(const std::string& picture, engine::Vec2 position, Tool tool);

  ToolOpener(const std::string& picture, Tool tool);

 private:
  void onPressed();

  Tool m_tool;
  engine::Weak<> m_layer;
};

}  // namespace zelvo
