/*
 * Steers each insect towards a random target on the cake, scores it when tapped, and lets it eat
 * the cake. The body's motion is set anew each frame from the two speeds, so a tap halts an insect
 * by zeroing them. Bites move the cake from stage to stage, and the last one ends the round.
 */
#include "games/reflex/obj_smasher/insects.h"

#include <algorithm>

#include "games/reflex/obj_smasher/obj_smasher.h"

using namespace obj_smasher;

namespace {

// The aim is off by this much, anew in each frame, which makes an insect wobble.
constexpr float kLeastJitter = 0.1f;
constexpr float kMostJitter = 0.2f;
constexpr float kSmashedScale = 0.7f;

}  // namespace

void ObjSmashController::onStart() {
  const std::vector<Ref<Node>> Targets = findAllTagged(kTargetTag);
  _myTarget = rng().pick(Targets);
  rb = node().get<RigidBody>();
}

void ObjSmashController::onFrame() {
  const Vec2 jitter{rng().real(kLeastJitter, kMostJitter), rng().real(kLeastJitter, kMostJitter)};
  const Vec2 toAim = normalized(_myTarget->position() - jitter - node().position());
  const Vec2 ahead = node().up();
  // Sine of the angle to the aim, positive when that lies to the right: facing (0, 1) with the aim
  // at (1, 0) gives 1, a clockwise turn at full _turnSpeed.
  const float turn = toAim.x * ahead.y - toAim.y * ahead.x;
  rb->angularVelocity = -turn * _turnSpeed;
  rb->velocity = ahead * _moveSpeed;
}

void ObjSmashController::onPointerDown() {
  // The node stays for kDeathSeconds, and a second tap in that time must not score again.
  if (std::exchange(_smashed, true)) return;
  node().child(0).get<Animator>().play(rng().pick(kDeaths));
  _moveSpeed = _turnSpeed = 0;
  node().get<Collider>().setEnabled(false);
  node().scale = Vec2(kSmashedScale);
  GameManager_ObjSmasher& game = *GameManager_ObjSmasher::instance;
  game.award(game.rules.pointsPerAnswer);
  node().destroyAfter(kDeathSeconds);
}

void ObjSmashController::onTriggerEnter(Collider& other) {
  if (other.node().name != kCakeName) return;
  const std::vector<Node*> stages = other.node().children();
  const auto eaten = stages.end() - 1;
  const auto shown = std::find_if(stages.begin(), eaten, std::mem_fn(&Node::active));
  if (shown == eaten) return;
  shown[0]->setActive(false);
  shown[1]->setActive(true);
  // With stages 0 to 7, the seventh bite gets past this; after earlier bites the insect lives on.
  if (shown + 1 != eaten) return;
  GameManager_ObjSmasher::instance->LevelComplete();
  node().destroy();
}
