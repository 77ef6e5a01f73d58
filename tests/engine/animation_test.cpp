/*
 * Checks the animator with clips of known length, so that a position or a lap count tells how far
 * it has run.
 */
#include "tests/support/test_app.h"

namespace {

Clip slide(const char* name, float to) { return Clip(name).x({{0, 0}, {1, to, Ease::Linear}}); }

TEST(Animator, RestartsForAnotherControllerOnlyAndLeavesAFinishedNodeAlone) {
  const Controller first = slide("first", 60);
  TestApp app([](Node& root) { root.addChild("n").add<Animator>(); });
  auto& animator = TestApp::find<Animator>();
  float& x = animator.node().anchoredPosition.x;

  // The slide covers 60 units in a second, one a frame: 30 frames and one more give 31, where a
  // restart would give 1.
  animator.setController(first);
  app.wait(0.5);
  animator.setController(first);
  app.frame();
  EXPECT_NEAR(x, 31, 0.01);

  animator.setController(slide("second", 60));
  app.frame();
  EXPECT_NEAR(x, 1, 0.01);

  app.wait(2);
  EXPECT_EQ(x, 60);
  // A finished clip must not write its end value over this.
  x = 5;
  app.frame();
  EXPECT_EQ(x, 5);
}

TEST(Animator, FollowsBoolsAndEndsAndCallsOncePerLap) {
  int laps = 0;
  const Controller controller({Clip("idle"), slide("open", 10), Clip("spin").call(1, [&](Node&) { ++laps; }).looping()},
                              {{"idle", "open", "go"}, {"open", "spin"}});
  TestApp app([&](Node& root) { root.addChild("n").add<Animator>(controller); });
  auto& animator = TestApp::find<Animator>();
  app.wait(1);
  EXPECT_EQ(animator.state(), "idle");
  animator.setBool("go", true);
  app.wait(0.5);
  EXPECT_NEAR(animator.normalizedTime(), 0.5, 0.02);
  // "open" has half a second left, which leaves 3.5 seconds for "spin": three full laps.
  app.wait(4);
  EXPECT_EQ(animator.state(), "spin");
  EXPECT_EQ(laps, 3);
}

}  // namespace
