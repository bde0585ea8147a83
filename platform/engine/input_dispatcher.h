#pragma once

#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

class EditBox;

// Hands the device's input to the running scene. Points are in world coordinates.
class InputDispatcher {
 public:
  void touchDown(Vec2 point);
  void touchMove(Vec2 point);
  void touchUp(Vec2 point);
  void cancelTouch();
  void wheel(Vec2 point, float notchesUp);
  void keyReleased(Key key);

  // Typing goes to the focused edit box. False if there is none.
  bool typeText(std::string_view text);
  bool editKey(Key key);
  void setFocus(EditBox* box);
  EditBox* focus() const;

  // Whether some listener has accepted the running touch.
  bool isTouchHeld() const { return !m_holders.empty(); }
  // Cancels the running touch for every listener but this node's.
  void takeOverTouch(const Node& node);

 private:
  struct Target {
    Weak<Node> node;
    float depth;
  };
  using Handler = std::function<void(const Touch&)> TouchListener::*;

  // The nodes that may get input at that point, or anywhere, topmost first.
  static std::vector<Target> targets(std::optional<Vec2> point);
  static void collect(Node& node, float depth, std::optional<Vec2> point, std::vector<Target>& found);
  void tell(const Weak<Node>& node, Handler handler) const;

  Touch m_touch;
  std::vector<Weak<Node>> m_holders;
  Weak<EditBox> m_focus;
};

}  // namespace engine
