#include "games/legacy/shape_judgement/shape_judgement.h"

#include "tests/support/older_app.h"

using namespace legacy_moves;

namespace {

TEST(ShapeJudgement, APracticeAnswerBeforeTheSecondCardIsSkipped) {
  OlderApp app("shape-judgement");
  app.load("ShapeJudgementLevel011");
  app.tap("btnYes");
  app.wait(2);
  app.tap("Practice/btnYes");
  app.waitFor("Answers/btnYes", 0.5);
  EXPECT_EQ(prefs().getInt("Score"), 0);
}

TEST(ShapeJudgement, AWrongAnswerCostsAHundredPointsButNeverMoreThanThereAre) {
  for (const auto& [before, after] : {std::pair{0, 0}, {50, 0}, {300, 200}}) {
    OlderApp app("shape-judgement");
    prefs().setInt("Score", before);
    judgeCards(app);
    judgeCards(app, false);
    app.wait(1.5);
    EXPECT_EQ(prefs().getInt("Score"), after);
    EXPECT_TRUE(app.look().canTap("GameOverPanel/Card/btnRestart"));
    EXPECT_EQ(app.adRequests(), 1);
  }
}

TEST(ShapeJudgement, AWrongEighthAnswerIsScoredAndStartsANewRun) {
  OlderApp app("shape-judgement");
  for (int answer = 0; answer <= 8; ++answer) judgeCards(app, answer < 8);
  app.wait(0.1);
  EXPECT_EQ(prefs().getInt("Score"), 600);
  EXPECT_TRUE(app.look().canTap("Practice/btnYes"));
}

}  // namespace
