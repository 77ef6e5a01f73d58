/*
 * Sends balls in from both sides, lets them bounce off what they hit and scores those that reach
 * the far side. A ball's tag tells its side, and from that follow both its direction and the area
 * that counts. The manager spawns on a timer, each ball moves itself and reports its score, and
 * the platform follows the pointer.
 */
#include "games/reflex/laser_balls/laser_balls.h"

#include <cmath>

namespace laser_balls {
namespace {

struct Flight {
  float gravityScale;
  float speed;
};

constexpr Flight kEntering{0.8f, 1.25f};
constexpr Flight kBounced{1, 0.9f};
constexpr int kWeakestForce = 450;
constexpr int kStrongestForce = 499;
constexpr float kLingerSeconds = 1;
constexpr float kPlatformReach = 2.5f;

bool cameFromLeft(const Node& ball) { return ball.tag == kLeft.tag; }

void fly(BouncingBall& ball, const Flight& flight) {
  ball.node().get<RigidBody>().gravityScale = flight.gravityScale;
  ball.speed = flight.speed;
}

/// The area is the one at the ball's far side.
bool scoresIn(const Node& ball, const Node& area) {
  // A ball tagged as left scores in the right area only, so touching the area on its own side
  // counts nothing.
  return area.name == (cameFromLeft(ball) ? kRight : kLeft).scoreArea;
}

}  // namespace
}  // namespace laser_balls

using namespace laser_balls;

void GameManager_LaserBalls::playFrame() {
  _tempBallGentime -= deltaTime();
  if (_tempBallGentime <= 0) _genBall();
}

void GameManager_LaserBalls::_genBall() {
  const Node& point = *rng().pick(BallPos);
  if (point.name == kRight.spawnPoint) instantiate(BallPrefabRight, *ballLayer).setPosition(point.position());
  if (point.name == kLeft.spawnPoint) instantiate(BallPrefabLeft, *ballLayer).setPosition(point.position());
  _tempBallGentime = _ballgenTime;
}

void BouncingBall::onStart() {
  fly(*this, kEntering);
  picture->sprite = rng().pick(imgs);
  // Drawn once per ball, so its bounces all get the same upward push, while different balls rise
  // differently.
  force = static_cast<float>(rng().whole(kWeakestForce, kStrongestForce));
}

void BouncingBall::onPhysicsStep() {
  // Only the sideways motion is set here; height is left to gravity and the bounce force.
  node().moveAlongOwnAxes({(cameFromLeft(node()) ? kLeft : kRight).inwards * speed * deltaTime(), 0});
}

void BouncingBall::onCollisionEnter(const Collision& /*collision*/) {
  node().get<RigidBody>().addForce({0, force});
  // From the first contact on, the ball is slower, 0.9 instead of 1.25, and falls under full
  // gravity.
  fly(*this, kBounced);
}

void BouncingBall::onTriggerEnter(Collider& other) {
  // The ball lingers for a second after scoring, and the flag keeps a second entry from counting.
  if (scored || !scoresIn(node(), other.node())) return;
  scored = true;
  GameManager_LaserBalls::instance->scoreOne();
  node().destroyAfter(kLingerSeconds);
  if (auto* gate = other.node().tryGet<GateLight>()) gate->light(node());
}

void GateLight::light(const Node& ball) {
  node().child("Glow").setPosition({node().position().x, ball.position().y});
  node().get<Animator>().play("react");
}

void PlatformerController::onFrame() {
  if (!input().pointerHeld()) return;
  const Vec2 pointer = input().pointerInWorld();
  // Pausing and resuming must not pull the platform from under a ball.
  const bool onPause = timeScale() == 0 || (input().pressWasOnUi() && pointer.y > 0);
  // Beyond the reach the platform stays where it was instead of going to the limit: a pointer at
  // 2.6 does not move it.
  if (!onPause && std::abs(pointer.x) < kPlatformReach) node().setPosition({pointer.x, kPlatformY});
}
