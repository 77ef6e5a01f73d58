/*
 * Plays the plane game by swiping relative to the angle of the picture on screen, and checks
 * score, marks and scenery. Swipes are written as short strings of letters, so a case reads as the
 * run it plays.
 */
#include "games/attention/plane_swipe/plane_swipe.h"

#include "tests/players/swiping.h"
#include "tests/support/test_app.h"

namespace {

struct PlaneSwipe : testing::Test {
  PlaneSwipe() { app.openGame("PlaneSwipe"); }

  /// 'r' is a right swipe, 'w' one the opposite way and 'd' a diagonal.
  void play(std::string_view swipes) {
    // The angle is read anew for each swipe, after a pause that lets the next plane arrive.
    for (const char kind : swipes) {
      app.wait(0.7);
      swipe(app, app.look().get("CenterImage").angle + (kind == 'r' ? 0.0f : kind == 'w' ? 180.0f : 45.0f));
    }
  }

  TestApp app{{.interstitials = false}};
};

TEST_F(PlaneSwipe, EveryFourthSwipeOfARunRaisesThePowerForGood) {
  // Four right swipes make 200 and a fifth adds 100. In "rrrrwr" the raised pay outlives the wrong
  // swipe, again giving 300, while a wrong or diagonal swipe mid-run holds five right ones to 250.
  const std::pair<const char*, int> cases[] = {{"rrrr", 200},   {"rrrrr", 300},  {"rwrrrr", 300},
                                               {"rrwrrr", 250}, {"rrdrrr", 250}, {"rrrrwr", 300}};
  for (const auto& [swipes, score] : cases) {
    app.load("PlaneDirection");
    play(swipes);
    EXPECT_EQ(numberIn(app.look().text("ScoreText")), score) << swipes;
  }
}

TEST_F(PlaneSwipe, EverySwipeGetsOneMarkButThatWhichRaisesThePower) {
  std::string marks;
  for (const char* kind : {"w", "r", "r", "r", "r", "w"}) {
    play(kind);
    for (const Ref<Node>& popup : findAllTagged("Popup")) marks += popup->name.front();
    marks += ',';
  }
  EXPECT_EQ(marks, "W,R,R,R,,W,");
}

TEST_F(PlaneSwipe, TheRoundPassesThroughDuskIntoNight) {
  app.wait(60);
  EXPECT_TRUE(app.look().shows("Sun2"));
  EXPECT_FALSE(app.look().shows("Building1"));
  app.wait(30);
  const View night = app.look();
  EXPECT_TRUE(night.shows("BG3") && night.shows("Building3") && night.shows("Cloud"));
  EXPECT_FALSE(night.shows("Sun1") || night.shows("Sun2") || night.shows("Sun3") || night.shows("Building2"));
}

}  // namespace
