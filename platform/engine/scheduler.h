#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

// Gives the nodes their time.
class Scheduler {
 public:
  // Steps the actions, timers and own motion of every node below the root that has any.
  void step(Node& root, Seconds time);
  static bool hasWork(const Node& root);

 private:
  static bool isBusy(const Node& node);
  void collect(Node& node);

  std::vector<Weak<Node>> m_busy;
};

}  // namespace engine
