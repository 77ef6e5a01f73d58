/*
 * Tests the pond puzzle, in which a pole is turned by dragging and a button checks the division.
 * It shows that no level is solved as it starts, that random turns never trap or expel a fish, and
 * that pausing does not stop time.
 */
#include "games/legacy/divide_the_fish/divide_the_fish.h"

#include "games/legacy/scene_lists.h"
#include "tests/support/older_app.h"

using namespace legacy_moves;

namespace {

TEST(DivideTheFish, NoLevelIsWonWithoutTurningAndAnUnevenCheckRepeatsIt) {
  OlderApp app("divide-the-fish");
  for (int number = 1; number <= 6; ++number) {
    const std::string level = legacy::levelName("DivideTheFishLevel", number);
    app.load(level);
    app.tap("btnCheck");
    app.waitFor("Cross/Mark", 0.3);
    waitForLoad(app, 0.4);
    EXPECT_EQ(app.scene(), level);
  }
  EXPECT_EQ(prefs().getInt("Score"), 0);
}

TEST(DivideTheFish, HoweverThePoleIsTurnedTheFishGetOutFromUnderItAndStayInThePond) {
  OlderApp app("divide-the-fish");
  app.load("DivideTheFishLevel06");
  const Vec2 hub = app.look().get("Hub").centre();
  Random random(1);
  for (int turn = 0; turn < 200; ++turn) {
    // The grip is 300 from the hub at a random angle, and the drag ends up to 70 degrees to either
    // side, in anything from a flick to a second.
    const Vec2 grip = rotated({300, 0}, random.real(0, 360));
    app.drag(hub + grip, hub + rotated(grip, random.real(-70, 70)), random.real(0.02f, 1));
    app.wait(0.6);
    const float angle = app.look().get("Bar").angle;
    for (const Seen& fish : app.look().all("Figure/Body")) {
      // Turning the offset by the bar's angle lays the pole along x, so the size of y is the
      // fish's distance from the pole's line.
      ASSERT_GT(std::abs(rotated(fish.centre() - hub, angle).y), 45) << turn;
      ASSERT_LT(distance(fish.centre(), hub), 450) << turn;
    }
  }
}

TEST(DivideTheFish, EveryPauseAsksForAnInterstitialAndTimeRunsOn) {
  OlderApp app("divide-the-fish");
  // Ends on a pause, so the time scale below is read with the panel open. Two requests mean that
  // resuming asks for none.
  for (const char* button : {"btnPause", "btnResume", "btnPause"}) app.press(button);
  EXPECT_EQ(app.adRequests(), 2);
  EXPECT_EQ(timeScale(), 1);
}

}  // namespace
