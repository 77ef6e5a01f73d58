/*
 * Turns a few random white circles pink whenever a countdown runs out, and scores the pink ones
 * that are tapped. The tag carries the state between the manager and the circles. A tap and an
 * expired timer both go through turnWhite, but only the tap scores.
 */
#include "games/reflex/quick_thinking/quick_thinking.h"

using namespace quick_thinking;

namespace {

constexpr float kTurnJitter = 0.2f;

}  // namespace

void GameManager_Quickthinking::playFrame() {
  _tempTurnTimer -= deltaTime();
  if (_tempTurnTimer >= 0) return;
  for (int turned = 0; turned < _maxButtons; ++turned) _genButton();
  // With a _turnTimer of 1.7, the next wait is between 1.5 and 1.9 seconds.
  _tempTurnTimer = _turnTimer - rng().real(-kTurnJitter, kTurnJitter);
}

void GameManager_Quickthinking::_genButton() {
  const std::vector<Ref<Node>> white = findAllTagged(kWhiteTag);
  if (white.empty()) return;
  Node& circle = *rng().pick(white);
  circle.get<Animator>().setController(TurnPinkAnim);
  // Retagged at once, so that the next pick of the same turn finds another circle.
  circle.tag = kPinkTag;
}

void GameManager_Quickthinking::btnTurnWhite() {
  auto& circle = currentSelection()->get<btnManager_QuickThinking>();
  if (!circle.isPink()) return;
  circle.turnWhite();
  scoreOne();
}

void btnManager_QuickThinking::turnWhite() {
  const GameManager_Quickthinking& game = *GameManager_Quickthinking::instance;
  node().tag = kWhiteTag;
  node().get<Animator>().setController(game.TurnWhiteAnim);
  // Refilled for the next time the circle is pink; it does not run while the circle is white.
  _resetTimer = game._resetTimer;
}

void btnManager_QuickThinking::onFrame() {
  if (!isPink()) return;
  _resetTimer -= deltaTime();
  if (_resetTimer <= 0) turnWhite();
}
