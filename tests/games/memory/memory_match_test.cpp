#include "tests/games/memory/memory_app.h"

namespace {

TEST(MemoryMatch, RightAnswersHideTheOlderCardsAndAWrongOneShowsThem) {
  MemoryApp app("MemoryMatch");
  app.waitFor("btnYes");
  int right = 0;
  for (const bool answerRightly : {true, true, false, true, false}) {
    app.think();
    const bool same = findTagged("2")->name == findTagged("5")->name;
    app.tap(same == answerRightly ? "btnYes" : "btnNo");
    app.think();
    right += answerRightly;
    EXPECT_EQ(app.look().all("Symbol").size(), answerRightly ? 1U : 4U);
    EXPECT_EQ(numberIn(app.text("scoreText")), 50 * right);
  }
}

TEST(MemoryMatch, HastyAnswersNeverPutTwoCardsInOnePlace) {
  MemoryApp app("MemoryMatch");
  app.waitFor("btnNo");
  const Vec2 no = app.look().get("btnNo").centre();
  for (int tap = 0; app.time() < 30; ++tap) {
    app.tap(no);
    if (tap % 3 == 0) app.frame();
  }
  app.think();
  for (const char* place : {"1", "2", "3", "4", "5"}) EXPECT_EQ(findAllTagged(place).size(), 1U) << place;
}

TEST(MemoryMatch, ARoundWithoutPointsConsolesAndEntersNoRanking) {
  MemoryApp app("MemoryMatch");
  app.wait(62.5);
  EXPECT_EQ(app.text("timetext"), "00:00");
  EXPECT_EQ(app.text("PrelevelCompleteText"), "Nice Try! You got 0 points, Try again");
  app.waitForFinalPanel();
  EXPECT_FALSE(prefs().has("override1score"));
}

}  // namespace
