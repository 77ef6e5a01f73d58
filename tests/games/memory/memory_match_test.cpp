#include "games/memory/memory_match/memory_match.h"

#include "tests/games/memory/memory_app.h"
#include "tests/support/game_app.h"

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

// The second answer comes while the cards are still on their way: it waits for them, and is judged on the cards as
// they then lie, the one now at the first place against the one now at the fourth.
TEST(MemoryMatch, AnAnswerGivenWhileTheCardsMoveCountsOnceTheyHaveArrived) {
  const auto sameAt = [](const char* newest, const char* oldest) {
    return findTagged(newest)->name == findTagged(oldest)->name ? "btnYes" : "btnNo";
  };
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    GameApp app("MemoryMatch", seed);
    app.waitFor("btnYes");
    app.wait(0.3);
    const char* second = sameAt("1", "4");
    app.tap(sameAt("2", "5"));
    app.wait(0.1);
    app.tap(second);
    app.waitFor("tick");
    app.wait(1);
    EXPECT_EQ(numberIn(app.look().text("scoreText")), 100);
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
  app.wait(1.5);  // The cards hurry through the answers that wait, and come to rest.
  for (const char* place : {"1", "2", "3", "4", "5"}) EXPECT_EQ(findAllTagged(place).size(), 1U) << place;
}

// Answers that the time overtakes while they wait for the cards are judged and counted, each once, before the result
// is written: every answer has its sound, and the points, the best count and the ranking hold the right ones.
TEST(MemoryMatch, AnswersStillWaitingWhenTheTimeIsUpCountInTheResult) {
  struct Hurry {
    const char* what;
    int framesLeft;  ///< At the first answer. A tap takes two frames.
    int answers;
    double between;    ///< After each tap.
    bool inLastFrame;  ///< The last answer comes in the frame in which the time runs out.
  };
  const auto framesLeft = [](float timeLeft) {
    int frames = 0;
    for (; timeLeft > 0; ++frames) timeLeft -= deltaTime();
    return frames;
  };
  for (const Hurry& hurry : {Hurry{"two in the last move", 12, 2, 0, false},
                             {"the second in the clock's last frame", 4, 2, 0, true},
                             {"three in the last tenth", 6, 3, 0, true},
                             {"eight in the last second", 66, 8, 0.1, false},
                             {"a drummer's last four seconds", 240, 120, 0, true}}) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(testing::Message() << hurry.what << ", seed " << seed);
      GameApp app("MemoryMatch", seed);
      const auto& game = TestApp::find<memory_match::GameManager>();
      app.waitUntil([&] { return framesLeft(game.timeleft) <= hurry.framesLeft; }, "the last moments", 70);
      for (int answer = 0; answer < hurry.answers; ++answer) {
        app.tap(answer % 2 == 0 ? "btnNo" : "btnYes");
        app.wait(hurry.between);
      }
      EXPECT_EQ(game.timeleft <= 0, hurry.inLastFrame);
      // The cards hurry through what waits, so that the message is not held back much past its 2 seconds.
      app.waitUntil([&] { return Player::roundIsOver(app.look()); }, "the message", 2.5);
      app.waitForFinalPanel();
      const int right = app.count(LogKind::Sound, "correct_answer");
      EXPECT_EQ(right + app.count(LogKind::Sound, "wrong_answer"), hurry.answers);
      const int points = 50 * right;
      EXPECT_EQ(numberIn(app.look().text("scoreText")), points);
      EXPECT_EQ(numberIn(app.look().text("PointsText")), points);
      EXPECT_EQ(numberIn(app.look().text("CorrectText")), right);
      EXPECT_EQ(prefs().getInt("scorematchoverride"), points);
      EXPECT_EQ(prefs().getInt("pastbestt"), right);
      EXPECT_EQ(numberIn(app.look().text("Top1Text")), points);
    }
  }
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
