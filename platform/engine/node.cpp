/*
 * Keeps the scene tree, tells nodes when they enter or leave the stage, and runs their actions and
 * timers frame by frame. A child is placed among its siblings by z and enters if its parent is on
 * stage. A removed node first exits, then leaves its parent, is retired and waits in a shared list
 * until destroyDiscarded() frees it. Hooks and callbacks may change the tree or the lists at any
 * point, so loops walk copies and check again before each call.
 */
#include "engine/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Never destroyed: the nodes' destructors may reach singletons that are gone by then.
std::vector<std::unique_ptr<Node>>& discarded() {
  static auto& nodes = *new std::vector<std::unique_ptr<Node>>;
  return nodes;
}

}  // namespace

// Shared, so that the copy of the list in step() keeps it alive when it is stopped halfway. The
// step function stays empty until the first frame.
struct Node::RunningAction {
  Action action;
  int tag;
  Action::Playback playback;
  Action::Step step;
  Seconds elapsed{};
};

// A timesLeft of 0 marks a dead timer to a step() that still holds it; a negative one never runs
// out. The callback is shared so that it can arm its own name again without destroying itself
// while it runs.
struct Node::Timer {
  std::string name;
  Seconds period;
  std::shared_ptr<std::function<void()>> callback;
  int timesLeft;
  Seconds elapsed{};
};

// Weaks share this one cell, so clearing it empties them all at once.
Node::Node() : m_handle(std::make_shared<Node*>(this)) {}

Node::~Node() { *m_handle = nullptr; }

Node& Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
  if (!child) throw std::invalid_argument("a null node cannot be added");
  Node& node = *child;
  // The placement comes before insert(), which sorts by z.
  node.apply(placement);
  insert(std::move(child));
  // An empty handle means that this node has itself been removed. Its retire() has already walked
  // the children, so a late one must be retired here.
  if (!*m_handle) node.retire();
  if (m_onStage) node.enter();
  return node;
}

void Node::insert(std::unique_ptr<Node> child) {
  child->m_parent = this;
  // The upper bound puts the child after its equals: a new z of 0 among 0, 0, 1 goes to index 2.
  const auto place = std::ranges::upper_bound(m_children, child->m_z, {}, &Node::m_z);
  m_children.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::extract(const Node& child) {
  // The child must be in m_children; callers see to that by going through its m_parent.
  const auto place = std::ranges::find(m_children, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> owned = std::move(*place);
  m_children.erase(place);
  owned->m_parent = nullptr;
  return owned;
}

std::unique_ptr<Node> Node::detach() {
  exit();
  // An exit hook may have removed the node already.
  return m_parent ? m_parent->extract(*this) : nullptr;
}

void Node::removeFromParent() {
  if (m_parent) discard(detach());
}

void Node::removeChildByTag(int tag) {
  if (Node* const node = childByTag(tag)) node->removeFromParent();
}

void Node::removeAllChildren() {
  for (Node* const node : children()) {
    // The exit hook of an earlier sibling may have removed this one or moved it to another parent.
    if (node->m_parent == this) node->removeFromParent();
  }
}

void Node::discard(std::unique_ptr<Node> node) {
  if (!node) return;
  node->retire();
  discarded().push_back(std::move(node));
}

// The exchange empties the list before the old batch is destroyed, so destructors append to a
// fresh vector and the loop goes round again.
void Node::destroyDiscarded() {
  // A destructor may discard more.
  while (!discarded().empty()) std::exchange(discarded(), {});
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> nodes(m_children.size());
  std::ranges::transform(m_children, nodes.begin(), &std::unique_ptr<Node>::get);
  return nodes;
}

Node* Node::findChild(const std::function<bool(const Node&)>& matches) const {
  const auto found = std::ranges::find_if(m_children, [&](const auto& node) { return matches(*node); });
  return found != m_children.end() ? found->get() : nullptr;
}

void Node::enter() {
  // The flag is set before the children enter. A child that a hook adds thus enters through
  // adopt(), and a second enter() does nothing.
  if (std::exchange(m_onStage, true)) return;
  for (Node* const node : children()) {
    if (m_onStage && node->m_parent == this) node->enter();
  }
  // A child's hook may have taken this node off the stage, in which case its own hook must not
  // run.
  if (m_onStage) onEnter();
}

void Node::exit() {
  // Clearing the flag first lets onExit() remove this very node: the nested exit() returns at
  // once. The children are listed only after the hook, so its changes count.
  if (!std::exchange(m_onStage, false)) return;
  onExit();
  for (Node* const node : children()) node->exit();
}

void Node::retire() {
  *m_handle = nullptr;
  stopAllActions();
  unscheduleAll();
  removeTouchListener();
  removeKeyListener();
  for (Node* const node : children()) node->retire();
}

void Node::apply(const Placement& placement) {
  if (placement.at) setPosition(*placement.at);
  if (placement.anchor) setAnchor(*placement.anchor);
  if (placement.scale) setScale(*placement.scale);
  if (placement.rotation) setRotation(*placement.rotation);
  if (placement.opacity) setOpacity(*placement.opacity);
  if (placement.visible) setVisible(*placement.visible);
  if (placement.z) setZ(*placement.z);
  if (placement.globalZ) setGlobalZ(*placement.globalZ);
  if (placement.tag) setTag(*placement.tag);
}

void Node::setSize(Size size) {
  if (std::exchange(m_size, size) != size) onResized();
}

void Node::stretchTo(Size size) {
  if (width() > 0 && height() > 0) setScale(size.width / width(), size.height / height());
}

void Node::fitInto(Size size) {
  // A 200 by 100 node fitted into 100 by 100 takes the smaller of 0.5 and 1, and shows as 100 by
  // 50.
  if (width() > 0 && height() > 0) setScale(std::min(size.width / width(), size.height / height()));
}

void Node::setOpacity(int opacity) { m_opacity = std::clamp(opacity, 0, kOpaque); }

void Node::setZ(int z) {
  m_z = z;
  // Putting the node back moves it behind its equals in the list, even if z has not changed. No
  // enter or exit hooks run.
  if (Node* const parent = m_parent) parent->insert(parent->extract(*this));
}

Transform Node::toParentTransform() const {
  Transform transform{.a = m_scale.x, .d = m_scale.y};
  if (m_rotation != 0) {
    const auto sine = static_cast<float>(std::sin(radians(m_rotation)));
    const auto cosine = static_cast<float>(std::cos(radians(m_rotation)));
    transform = {cosine * m_scale.x, -sine * m_scale.x, sine * m_scale.y, cosine * m_scale.y};
  }
  const Vec2 pivot = point(m_anchor.x, m_anchor.y);
  // The offset brings the scaled and turned pivot back to the position. For size 100 by 50, a
  // central anchor, scale 2 and position (300, 200), the pivot (50, 25) maps to (100, 50), so the
  // offset is (200, 150).
  transform.offset = (m_ignoresAnchor ? m_position + pivot : m_position) - transform(pivot);
  return transform;
}

Transform Node::toWorldTransform() const {
  return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::run(Action action, int tag) {
  m_actions.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), tag, {*this}}));
}

void Node::stopActions(int tag) {
  for (const auto& running : std::exchange(m_actions, {})) {
    if (running->tag == tag) {
      // Dropping it from the list is not enough, since step() may be going through a copy.
      running->playback.stopped = true;
    } else {
      m_actions.push_back(running);
    }
  }
}

void Node::stopAllActions() {
  for (const auto& running : std::exchange(m_actions, {})) running->playback.stopped = true;
}

bool Node::hasAction(int tag) const { return std::ranges::count(m_actions, tag, &RunningAction::tag) > 0; }

void Node::schedule(std::string_view name, Seconds period, std::function<void()> callback, int times) {
  if (times == 0) return unschedule(name);
  const auto armed = std::ranges::find(m_timers, name, &Timer::name);
  Timer& timer = armed != m_timers.end() ? **armed : *m_timers.emplace_back(std::make_shared<Timer>());
  // The elapsed time carries over: a timer 1.5 s into its period, armed again with a period of 1
  // s, is due in the next step.
  timer = {std::string(name), period, std::make_shared<std::function<void()>>(std::move(callback)), times,
           timer.elapsed};
}

void Node::scheduleOnce(std::string_view name, Seconds delay, std::function<void()> callback) {
  schedule(name, delay, std::move(callback), 1);
}

void Node::unschedule(std::string_view name) {
  const auto armed = std::ranges::find(m_timers, name, &Timer::name);
  if (armed == m_timers.end()) return;
  const std::shared_ptr<Timer> timer = *armed;
  timer->timesLeft = 0;
  m_timers.erase(armed);
}

void Node::unscheduleAll() {
  for (const auto& timer : std::exchange(m_timers, {})) timer->timesLeft = 0;
}

bool Node::isScheduled(std::string_view name) const { return std::ranges::count(m_timers, name, &Timer::name) > 0; }

// Works on copies of both lists, since any callback may change them.
void Node::step(Seconds time) {
  const auto actions = m_actions;
  const auto timers = m_timers;

  for (const auto& running : actions) {
    if (running->playback.stopped || !m_onStage) continue;
    // Started here and not in run(), so the action begins from the node's state in its first
    // frame.
    if (!running->step) running->step = running->action.start(running->playback);
    running->elapsed += time;
    const bool isLast = hasElapsed(running->elapsed, running->action.duration());
    // The last step gets exactly the duration: 1.02 s into an action of 1 s, it is given 1 s.
    running->step(isLast ? running->action.duration() : running->elapsed);
    if (isLast) std::erase(m_actions, running);
  }

  for (const auto& timer : timers) {
    if (timer->timesLeft == 0 || !m_onStage) continue;
    timer->elapsed += time;
    if (!hasElapsed(timer->elapsed, timer->period)) continue;
    // At most one period is carried over. With a period of 1 s, a frame of 3.5 s leaves 1 s, so
    // the timer fires now and once more in the next step, not three times.
    timer->elapsed = std::min(timer->elapsed - timer->period, timer->period);
    const auto callback = timer->callback;
    // Erased before the call, so a callback that arms the same name gets a new timer that starts
    // from zero.
    if (timer->timesLeft > 0 && --timer->timesLeft == 0) std::erase(m_timers, timer);
    (*callback)();
  }

  if (m_onStage && isMoving()) advance(time);
}

void Node::setTouchListener(TouchListener listener) {
  m_touchListener = std::make_shared<TouchListener>(std::move(listener));
}

void Node::swallowTouches() {
  setTouchListener({.began = [](const Touch&) { return true; }});
}

void Node::setKeyListener(KeyListener listener) { m_keyListener = std::make_shared<KeyListener>(std::move(listener)); }

}  // namespace engine
