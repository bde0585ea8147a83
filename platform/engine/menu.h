#pragma once

#include "engine/layer.h"

namespace engine {

// A button, centred on its position, that shows one of its faces: any nodes, laid on its lower-left corner. It has the
// unscaled size of the normal face, whatever that face's scale, which also stands in for a face that is null; a touch
// counts where it falls on the item, not on the face. It takes touches by itself, with or without a Menu around it.
class MenuItem : public Node {
 public:
  // Takes a closure with the item as its argument, or with none.
  class Handler {
   public:
    Handler() = default;
    template <std::invocable<MenuItem&> F>
    Handler(F function) : m_function(std::move(function)) {}
    template <std::invocable<> F>
    Handler(F function) : m_function([function = std::move(function)](MenuItem&) mutable { function(); }) {}

   private:
    friend class MenuItem;
    std::function<void(MenuItem&)> m_function;
  };

  MenuItem(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed, Handler handler = {});
  // From picture files; an empty name is no face.
  MenuItem(const std::string& normal, const std::string& pressed, Handler handler = {});

  Node* normalFace() const { return m_normal.get(); }
  Node* pressedFace() const { return m_pressed.get(); }
  Node* disabledFace() const { return m_disabled.get(); }
  void setNormalFace(std::unique_ptr<Node> face);
  void setPressedFace(std::unique_ptr<Node> face) { replaceFace(m_pressed, std::move(face)); }
  void setDisabledFace(std::unique_ptr<Node> face) { replaceFace(m_disabled, std::move(face)); }

  void setHandler(Handler handler) { m_handler = std::move(handler); }
  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool enabled);
  // What a tap does; nothing while the item is disabled.
  virtual void activate();

  // These reach the faces, but not the faces' children.
  void setOpacity(int opacity) override;
  void setColor(Color color) override;

 private:
  void replaceFace(Weak<Node>& slot, std::unique_ptr<Node> face);
  void setHeld(bool held);
  void showFace();
  bool takesTouchAt(Vec2 point) const;

  Weak<Node> m_normal;
  Weak<Node> m_pressed;
  Weak<Node> m_disabled;
  Handler m_handler;
  bool m_enabled = true;
  bool m_held = false;
};

// A button that moves on to its next picture before it calls its handler.
class ToggleItem : public MenuItem {
 public:
  ToggleItem(std::vector<std::string> pictures, Handler handler);

  int selectedIndex() const { return m_selected; }
  void setSelectedIndex(int index);
  void activate() override;

 private:
  std::vector<std::string> m_pictures;
  int m_selected = 0;
};

// A layer that groups items, to move, hide or disable them together.
class Menu : public Layer {
 public:
  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool enabled) { m_enabled = enabled; }

 private:
  bool m_enabled = true;
};

}  // namespace engine
