/*
 * Runs each routine to its first wait at once, then keeps it in a list and resumes it when both
 * its time and a new frame have come. Routines that end leave the list.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/clock.h"
#include "engine/scene/guard.h"

namespace {

/// Lets a wait of 0.1 s end after exactly six frames although neither number is exact in binary.
constexpr double kRounding = 1e-5;

}  // namespace

bool Scheduler::advance(Task& task) {
  bool waits = false;
  guarded(*task.owner, [&] { waits = task.routine.advance(); });
  if (!waits) return false;
  task.due = gameClock().time + task.routine.wait().seconds - kRounding;
  task.waitingSinceFrame = gameClock().frame;
  return true;
}

void Scheduler::start(Node& owner, Routine routine) {
  Task task{owner, std::move(routine)};
  if (advance(task)) tasks_.push_back(std::move(task));
}

void Scheduler::resumeDue() {
  const Clock& clock = gameClock();
  for (auto task = tasks_.begin(); task != tasks_.end();) {
    // The frame test holds back a wait of zero seconds, whose time is already due, and routines
    // appended during this pass.
    const bool due = clock.frame > task->waitingSinceFrame && clock.time >= task->due;
    // The owner is tested first, so a routine whose node is gone is never resumed.
    const bool keep = task->owner && (!due || advance(*task));
    task = keep ? std::next(task) : tasks_.erase(task);
  }
}
