/*
 * Checks triggers, falling bodies and point queries on unit-sized blocks, whose edges can be
 * worked out by hand. Probes note the contacts, and the tests then compare notes, positions and
 * speeds after letting the clock run.
 */
#include <gmock/gmock.h>

#include "tests/support/probe.h"
#include "tests/support/test_app.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Collider& block(Node& root, const char* name, Vec2 at, bool trigger) {
  Node& node = root.addChild(name);
  node.anchoredPosition = at;
  auto& collider = node.add<Collider>();
  collider.size = {1, 1};
  collider.isTrigger = trigger;
  return collider;
}

TEST(Physics, TriggersFollowTransformsActivationAndLayers) {
  Calls calls;
  TestApp app([&](Node& root) {
    block(root, "area", {0, 0}, true).node().add<Probe>(calls);
    block(root, "mover", {5, 0}, false);
    block(root, "ghost", {0, 0}, false).meets = 2;
  });
  Node& mover = *findNode("mover");
  app.wait(5);
  calls.clear();
  // Makes one change, gives the physics a tenth of a second to notice it and returns just the
  // notes that this caused.
  const auto after = [&](const std::function<void()>& change) {
    change();
    app.wait(0.1);
    return take(calls);
  };
  // Both blocks are 1 wide, so centres 0.5 apart overlap by half.
  EXPECT_THAT(after([&] { mover.setPosition({0.5f, 0}); }), ElementsAre("area.enter mover"));
  EXPECT_GT(TestApp::find<Probe>().stays, 0);
  EXPECT_THAT(after([&] { mover.scale = {2, 2}; }), IsEmpty()) << "growing is not entering again";
  EXPECT_THAT(after([&] { mover.setActive(false); }), ElementsAre("area.exit mover"));
  EXPECT_THAT(after([&] { mover.setActive(true); }), ElementsAre("area.enter mover"));
  EXPECT_EQ(mover.position(), Vec2(0.5f, 0));
  // Centred at 0.5 and scaled to a width of 2, the mover ends at 1.5: 1.4 is inside, 1.6 outside.
  EXPECT_EQ(colliderAt({1.4f, 0})->node().name, "mover");
  EXPECT_FALSE(colliderAt({1.6f, 0}));
}

TEST(Physics, ABodyFallsLandsOnAColliderAndIsPushedForOneStep) {
  Calls calls;
  TestApp app([&](Node& root) {
    block(root, "floor", {0, -1}, false);
    Collider& ball = block(root, "ball", {0, 3}, false);
    ball.radius = 0.25f;
    ball.node().add<RigidBody>().freezeRotation = true;
    ball.node().add<Probe>(calls);
  });
  calls.clear();
  app.wait(2);
  EXPECT_THAT(calls, ElementsAre("ball.hit floor"));
  EXPECT_NEAR(TestApp::find<Probe>().normal.y, 1, 1e-3);
  // The floor's top is at -0.5, and the radius of 0.25 puts the resting centre at -0.25.
  EXPECT_NEAR(findNode("ball")->position().y, -0.25, 0.03);
  EXPECT_EQ(findNode("floor")->position(), Vec2(0, -1));

  auto& body = TestApp::find<RigidBody>();
  // Without gravity the speed keeps what the force gave it. A force that lasted the whole half
  // second would give about 250 instead of one step's share.
  body.gravityScale = 0;
  body.addForce({0, 500});
  app.wait(0.5);
  EXPECT_NEAR(body.velocity.y, 500 * Clock::kPhysicsStep, 0.05);
}

TEST(Physics, AFastBodyStopsAtTheSurfaceOfAThinCollider) {
  TestApp app([&](Node& root) {
    block(root, "floor", {0, 0}, false).size.y = 0.1f;
    Collider& ball = block(root, "ball", {0, 3.5f}, false);
    ball.radius = 0.1f;
    ball.node().add<RigidBody>().velocity = {0, -50};
  });
  // Checked after each frame, because at 50 units a second the ball covers about 0.83 between
  // frames, far more than the floor's thickness of 0.1. A look at the end alone could miss a pass
  // through it.
  app.afterFrame = [] { EXPECT_GT(findNode("ball")->position().y, 0.1f); };
  app.wait(0.3);
}

}  // namespace
