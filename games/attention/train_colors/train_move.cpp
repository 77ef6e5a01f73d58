/*
 * Moves the trains and throws the switches. `onFrame` drives a train and lets `CheckDir` turn it,
 * while `onTriggerEnter` reads the tag of what it met: a direction's tag starts `ChangeDir`, which
 * marks that turn as pending after a short wait. These steps share the heading flags, and
 * `headLike` has to run before `onStart` for the first angle to fit.
 */
#include "games/attention/train_colors/train_move.h"

#include "games/attention/train_colors/train_colors.h"

namespace {

using Game = GameManager_TrainColor;
using Flag = bool trainMove::*;

constexpr float kTurnDelay = 0.2f;
/// Shorter, as a frame takes a train so much further.
constexpr float kTurboTurnDelay = 0.085f;

struct Direction {
  const char* tag;
  Flag going;
  Flag pending;
  float angle;
};

constexpr Direction kUp{"Up", &trainMove::goingUp, &trainMove::ChangeDirectionUp, 180};
constexpr Direction kDown{"Down", &trainMove::goingDown, &trainMove::ChangeDirectionDown, 0};
constexpr Direction kLeft{"Left", &trainMove::goingLeft, &trainMove::ChangeDirectionLeft, -90};
constexpr Direction kRight{"Right", &trainMove::goingRight, &trainMove::ChangeDirectionRight, 90};
constexpr Direction kDirections[] = {kUp, kDown, kLeft, kRight};

struct Turn {
  Direction from;
  Direction to;
  Controller Game::*animation;
};

/// In the order in which they are tried.
constexpr Turn kTurns[] = {{kDown, kRight, &Game::DownRight}, {kDown, kLeft, &Game::DownLeft},
                           {kUp, kRight, &Game::UpRight},     {kUp, kLeft, &Game::UpLeft},
                           {kLeft, kUp, &Game::LeftUp},       {kLeft, kDown, &Game::LeftDown},
                           {kRight, kUp, &Game::RightUp},     {kRight, kDown, &Game::RightDown}};

}  // namespace

void trainMove::headLike(const trainMove& other) {
  for (const Direction& way : kDirections) this->*way.going = other.*way.going;
}

void trainMove::onStart() {
  for (const Direction& way : kDirections) {
    if (this->*way.going) return node().setWorldAngle(way.angle);
  }
}

void trainMove::onFrame() {
  node().moveAlongOwnAxes({0, Speed * deltaTime()});
  CheckDir();
}

void trainMove::CheckDir() {
  // A row fires when the train has its first heading and its second is pending. The loop runs on,
  // so a later row can fire in the same frame: going down with right and up pending takes
  // DownRight, then RightUp.
  for (const Turn& turn : kTurns) {
    if (!(this->*turn.from.going && this->*turn.to.pending)) continue;
    node().get<Animator>().setController(*Game::instance.*turn.animation);
    this->*turn.from.going = this->*turn.to.pending = false;
    this->*turn.to.going = true;
  }
}

void trainMove::onTriggerEnter(Collider& other) {
  const std::string& tag = other.node().tag;
  if (tag == "Straight") return;
  for (const Direction& way : kDirections) {
    if (tag == way.tag) return start(ChangeDir(way.pending));
  }
  // A tag that is no direction counts as a station's. The train is at home if its name is that tag
  // plus the clone suffix.
  Game::instance->trainArrived(other.node(), tag + Game::kCloneSuffix == node().name);
  node().destroy();
}

Routine trainMove::ChangeDir(Flag pending) {
  // Turbo is read once, as the wait begins.
  co_await delay(Game::instance->turbo() ? kTurboTurnDelay : kTurnDelay);
  this->*pending = true;
}

void btnTrainDirection::onPointerDown() {
  // A train reads the tag as it enters, so a tap leaves turns already started as they are.
  const bool wasFirst = node().tag == Tag1;
  node().tag = wasFirst ? Tag2 : Tag1;
  Image1->setActive(!wasFirst);
  Image2->setActive(wasFirst);
  auto& animator = node().get<Animator>();
  animator.setController(Game::instance->btnPopAnim);
  animator.rewind();
}
