/*
 * Steps a tree in two passes: it first gathers the busy nodes, parents before children, as weak
 * handles, so that a step may change the tree, and checks each again before its turn.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::step(Node& root, Seconds time) {
  m_busy.clear();
  collect(root);
  for (const Weak<Node>& node : m_busy) {
    if (node && !node->m_paused) node->step(time);
  }
}

bool Scheduler::hasWork(const Node& root) {
  return isBusy(root) || std::ranges::any_of(root.m_children, [](const auto& child) { return hasWork(*child); });
}

bool Scheduler::isBusy(const Node& node) {
  return !node.m_paused && (!node.m_actions.empty() || !node.m_timers.empty() || node.isMoving());
}

void Scheduler::collect(Node& node) {
  if (isBusy(node)) m_busy.emplace_back(node);
  // A paused node does not hold back its children.
  for (const auto& child : node.m_children) collect(*child);
}

}  // namespace engine
