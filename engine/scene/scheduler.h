#pragma once

#include <cstdint>
#include <list>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

/// Resumes routines when their waits are over. A routine lives as long as the node that it belongs to.
class Scheduler {
 public:
  /// Runs the routine at once up to its first wait.
  void start(Node& owner, Routine routine);
  void resumeDue();
  std::size_t waiting() const { return tasks_.size(); }

 private:
  struct Task {
    Ref<Node> owner;
    Routine routine;
    double due = 0;
    std::int64_t waitingSinceFrame = 0;
  };

  static bool advance(Task& task);

  std::list<Task> tasks_;  // A list, because a running routine may start others.
};
