/*
 * Plays a controller's clips as a small state machine. Each late frame follows at most one open
 * transition, advances the time and then poses the node. posedTime_ records how far the last pose
 * got, so that a clip's calls run once as time passes them. clip_ points into the graph that
 * controller_ holds, so the two must change together.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/clock.h"
#include "engine/scene/node.h"

Controller::Controller(std::vector<Clip> states, std::vector<Transition> transitions)
    : graph_(std::make_shared<Graph>(Graph{std::move(states), std::move(transitions)})) {}

void Animator::setController(Controller controller) {
  if (controller == controller_) return;
  controller_ = std::move(controller);
  rewind();
}

void Animator::rewind() {
  // Conditions do not survive a rewind; setBool has to be called again.
  bools_.clear();
  enter(controller_ ? &controller_.graph_->states.at(0) : nullptr);
}

void Animator::play(std::string_view state) {
  if (controller_) {
    const auto& states = controller_.graph_->states;
    if (const auto clip = std::ranges::find(states, state, &Clip::name); clip != states.end()) return enter(&*clip);
  }
  throw std::runtime_error("there is no animation state named " + std::string(state));
}

void Animator::enter(const Clip* clip) {
  clip_ = clip;
  time_ = 0;
  // Lies before 0, so that a call at time 0 falls within the first pose.
  posedTime_ = -1;
}

float Animator::normalizedTime() const {
  if (!clip_) return 0;
  return clip_->length() > 0 ? time_ / clip_->length() : 1;
}

void Animator::onDisable() {
  if (!node().activeInTree()) rewind();
}

void Animator::onLateFrame() {
  if (!clip_) return;
  followTransition();
  time_ += (unscaled ? gameClock().unscaledDelta : deltaTime()) * speed;
  pose();
}

void Animator::followTransition() {
  for (const Transition& way : controller_.graph_->transitions) {
    if (way.from != clip_->name()) continue;
    // A bool that was never set reads as false. The end is judged by posedTime_, so the last pose
    // has been applied before the state is left.
    const bool open = way.when.empty() ? posedTime_ >= clip_->length() : bools_[way.when] == way.is;
    if (open) return play(way.to);
  }
}

void Animator::pose() {
  const Controller keptAlive = controller_;  // A call in the clip may replace the controller.
  const Clip& clip = *clip_;
  const float length = clip.length();
  const float before = std::exchange(posedTime_, time_);
  if (clip.loops() && length > 0) {
    // With length 2, a step from 3.5 to 4.5 has lapStart 4: first 1.5 to 2 is applied, then -0.5
    // to 0.5, which includes calls at time 0.
    const float lapStart = std::floor(time_ / length) * length;
    if (before >= 0 && before < lapStart)
      clip.apply(node(), std::fmod(before, length), length);  // The last lap's calls.
    clip.apply(node(), before - lapStart, time_ - lapStart);
  } else if (before < length) {
    // The clamp makes the final pose land exactly on the end. A clip of length 0 still gets one
    // pose, as before is -1 then.
    clip.apply(node(), before, std::min(time_, length));
  }
}
