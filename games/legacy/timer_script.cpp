/*
 * Sets the seconds by scene name, keeping the default of 40 for a scene not in the table, then
 * counts them down in whole seconds, rounded down.
 */
#include "games/legacy/timer_script.h"

namespace {

constexpr std::array<std::pair<std::string_view, float>, 5> kSeconds{
    {{"Level01", 16}, {"Level02", 26}, {"Level03", 36}, {"Level04", 41}, {"Level05", 26}}};

}  // namespace

void TimerScript::onStart() {
  for (const auto& [scene, seconds] : kSeconds) {
    if (scene == scenes().activeName()) startTime = seconds;
  }
}

void TimerScript::onFrame() {
  // Zero means finished, so the panel is activated once.
  if (startTime <= 0) return;
  startTime -= deltaTime();
  if (startTime <= 0) {
    Gameoverpanel->setActive(true);
    startTime = 0;
  }
  timerText->show(static_cast<int>(startTime));
}
