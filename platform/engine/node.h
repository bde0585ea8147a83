#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/input.h"

namespace engine {

class Canvas;

inline constexpr int kNoTag = -1;

// How to set a node up as it is added; what is left out stays as it is.
//
//   panel.add(std::move(title), {.at = panel.point(0.5, 0.8), .anchor = anchor::kTop, .z = 2});
struct Placement {
  struct Point : std::optional<Vec2> {
    Point() = default;
    Point(Vec2 point) : optional(point) {}
    Point(Number auto x, Number auto y) : optional(Vec2(x, y)) {}
  };

  Point at;
  Point anchor;
  std::optional<float> scale;
  std::optional<float> rotation;
  std::optional<int> opacity;
  std::optional<bool> visible;
  std::optional<int> z;
  std::optional<float> globalZ;
  std::optional<int> tag;
};

// A member of the scene graph; for the game thread. A parent owns its children, which are placed from its lower-left
// corner.
//
// Any callback may remove its own node or an ancestor: a removed node lives until the end of the frame. So a closure
// that a node holds (action, timer, listener) may capture that node and its ancestors by reference. Everything else
// holds nodes through a Weak.
class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- The tree ---

  // The child must not be null. If this node is on stage, the child's onEnter() runs inside the call.
  template <std::derived_from<Node> T>
  T& add(std::unique_ptr<T> child, const Placement& placement = {}) {
    return static_cast<T&>(adopt(std::move(child), placement));
  }

  // Runs the exit hooks, stops the subtree's actions, timers and listeners, and empties its Weaks.
  void removeFromParent();
  void removeChildByTag(int tag);
  void removeAllChildren();
  // Takes the node off the stage with its actions, timers and listeners intact, to be added elsewhere.
  std::unique_ptr<Node> detach();

  Node* parent() const { return m_parent; }
  // A copy, in drawing order.
  std::vector<Node*> children() const;
  bool isOnStage() const { return m_onStage; }

  // The first child with that tag or name, if it is a T.
  template <class T = Node>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(findChild([tag](const Node& child) { return child.m_tag == tag; }));
  }
  template <class T = Node>
  T* childByName(std::string_view name) const {
    return dynamic_cast<T*>(findChild([name](const Node& child) { return child.m_name == name; }));
  }
  // The first child that is a T.
  template <class T>
  T* child() const {
    return dynamic_cast<T*>(findChild([](const Node& child) { return dynamic_cast<const T*>(&child) != nullptr; }));
  }

  int tag() const { return m_tag; }
  void setTag(int tag) { m_tag = tag; }
  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }

  // --- Place and look ---

  void apply(const Placement& placement);

  Vec2 position() const { return m_position; }
  float x() const { return m_position.x; }
  float y() const { return m_position.y; }
  void setPosition(Vec2 position) { m_position = position; }
  void setX(float x) { m_position.x = x; }
  void setY(float y) { m_position.y = y; }

  // The unscaled size.
  Size size() const { return m_size; }
  float width() const { return m_size.width; }
  float height() const { return m_size.height; }
  void setSize(Size size);
  // The point at these fractions of the size, in the node's own coordinates.
  Vec2 point(double x, double y) const { return m_size.point(x, y); }
  Vec2 centre() const { return m_size.centre(); }

  // The point, in fractions of the size, that stands at the position and about which the node scales and turns.
  Vec2 anchor() const { return m_anchor; }
  void setAnchor(Vec2 anchor) { m_anchor = anchor; }
  // When set, as it is for layers, the position is that of the lower-left corner whatever the anchor.
  void setIgnoreAnchor(bool ignore) { m_ignoresAnchor = ignore; }

  float scale() const { return m_scale.x; }
  float scaleX() const { return m_scale.x; }
  float scaleY() const { return m_scale.y; }
  void setScale(float scale) { m_scale = {scale, scale}; }
  void setScale(float x, float y) { m_scale = {x, y}; }
  void setScaleX(float x) { m_scale.x = x; }
  void setScaleY(float y) { m_scale.y = y; }
  // Scales x and y separately, to exactly that size.
  void stretchTo(Size size);
  // Scales evenly, to the largest size inside that one.
  void fitInto(Size size);

  float rotation() const { return m_rotation; }
  void setRotation(float degrees) { m_rotation = degrees; }

  bool isVisible() const { return m_visible; }
  virtual void setVisible(bool visible) { m_visible = visible; }
  // Neither opacity (0 to 255) nor colour reaches the children.
  int opacity() const { return m_opacity; }
  virtual void setOpacity(int opacity);
  Color color() const { return m_color; }
  virtual void setColor(Color color) { m_color = color; }

  // Orders siblings; equal ones keep the order of adding, and negative ones lie behind the parent.
  int z() const { return m_z; }
  void setZ(int z);
  // Orders the whole scene before the tree does. Not inherited.
  float globalZ() const { return m_globalZ; }
  void setGlobalZ(float z) { m_globalZ = z; }

  Transform toParentTransform() const;
  Transform toWorldTransform() const;
  Vec2 toWorld(Vec2 local) const { return toWorldTransform()(local); }
  Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse()(world); }
  // Where position() lies in the world.
  Vec2 worldPosition() const { return m_parent ? m_parent->toWorld(m_position) : m_position; }
  // In the parent's coordinates.
  Rect boundingBox() const { return toParentTransform().bounds({{}, m_size}); }
  bool containsWorldPoint(Vec2 world) const { return Rect{{}, m_size}.contains(toLocal(world)); }

  // --- Time: actions and timers go on while the node is on stage and not paused, hidden or not ---

  // The action takes its first step in the next frame.
  void run(Action action, int tag = kNoTag);
  void stopActions(int tag);
  void stopAllActions();
  bool hasActions() const { return !m_actions.empty(); }
  bool hasAction(int tag) const;

  static constexpr int kWithoutEnd = -1;
  // A period of 0 means every frame. Arming a name again keeps its elapsed time.
  void schedule(std::string_view name, Seconds period, std::function<void()> callback, int times = kWithoutEnd);
  void scheduleOnce(std::string_view name, Seconds delay, std::function<void()> callback);
  void unschedule(std::string_view name);
  void unscheduleAll();
  bool isScheduled(std::string_view name) const;

  // Holds this node's own actions, timers and listeners, not its children's.
  void pause() { m_paused = true; }
  void resume() { m_paused = false; }

  // --- Input: topmost first, children before their parent; what is hidden gets none. A node has one listener of each
  // kind ---

  void setTouchListener(TouchListener listener);
  // Takes every touch that nothing above has taken, wherever it falls.
  void swallowTouches();
  void removeTouchListener() { m_touchListener.reset(); }
  void setKeyListener(KeyListener listener);
  void removeKeyListener() { m_keyListener.reset(); }

  // What the node shows, for tree dumps.
  struct Description {
    std::string_view kind;
    std::string text;
    std::string picture;
  };
  virtual Description describe() const { return {"Node"}; }

 protected:
  // Runs after the children have entered. May add and remove children.
  virtual void onEnter() {}
  // Runs before the children leave.
  virtual void onExit() {}
  virtual void onResized() {}

  // Draws the node itself, in its own coordinates. What it draws must follow from its state alone: a node that came to
  // its state through any changes draws what a new node put in that state at once draws. Each frame is drawn only
  // where its draw list differs from the last one, so a node whose drawing lags behind its state is never redrawn. A
  // cache of what it draws (a shape, a layout) is therefore kept by everything it was made from, colour and opacity
  // included. A new kind, or a new mutator of one, gets its row in tests/engine/node_kinds_test.cpp, which fails
  // until it has one.
  virtual void draw(Canvas&) const {}
  // Narrows the canvas for the node and its subtree; the same rule holds.
  virtual void clip(Canvas&) const {}

  // For widgets that move by themselves: advance() is called in every frame for which isMoving() holds.
  virtual bool isMoving() const { return false; }
  virtual void advance(Seconds) {}

  // For widgets that scroll: they keep touches outside their window from their subtree, hear of the touches that it
  // swallows, and take the wheel.
  virtual bool scrolls() const { return false; }
  virtual void onWheel(float /*notchesUp*/) {}

 private:
  friend class Canvas;
  friend class Director;
  friend class InputDispatcher;
  friend class Scheduler;
  template <class>
  friend class Weak;

  struct RunningAction;
  struct Timer;

  Node& adopt(std::unique_ptr<Node> child, const Placement& placement);
  void insert(std::unique_ptr<Node> child);
  std::unique_ptr<Node> extract(const Node& child);
  Node* findChild(const std::function<bool(const Node&)>& matches) const;
  void enter();
  void exit();
  void retire();
  void step(Seconds time);

  // Ends a node that has no parent any more; it is destroyed by the next destroyDiscarded().
  static void discard(std::unique_ptr<Node> node);
  static void destroyDiscarded();

  // Shared with the Weaks, and emptied when the node is removed or destroyed.
  std::shared_ptr<Node*> m_handle;
  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::shared_ptr<RunningAction>> m_actions;
  std::vector<std::shared_ptr<Timer>> m_timers;
  std::shared_ptr<TouchListener> m_touchListener;
  std::shared_ptr<KeyListener> m_keyListener;
  std::string m_name;

  Vec2 m_position;
  Size m_size;
  Vec2 m_anchor;
  Vec2 m_scale{1, 1};
  float m_rotation = 0;
  float m_globalZ = 0;
  int m_z = 0;
  int m_tag = kNoTag;
  int m_opacity = kOpaque;
  Color m_color;
  bool m_visible = true;
  bool m_ignoresAnchor = false;
  bool m_onStage = false;
  bool m_paused = false;
};

// Refers to a node without owning it, and empties itself as soon as the node or one of its ancestors is removed or
// destroyed, or its scene is replaced. T may be incomplete where the Weak is only declared.
template <class T = Node>
class Weak {
 public:
  Weak() = default;
  Weak(T& node) : m_handle(static_cast<const Node&>(node).m_handle) {}
  Weak(T* node) : m_handle(node ? static_cast<const Node*>(node)->m_handle : nullptr) {}

  T* get() const { return m_handle ? static_cast<T*>(*m_handle) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return m_handle && *m_handle; }

  void reset() { m_handle.reset(); }
  // Removes the node from its parent, if it is still there.
  void remove() const {
    if (*this) (*m_handle)->removeFromParent();
  }

 private:
  std::shared_ptr<Node*> m_handle;
};

}  // namespace engine
