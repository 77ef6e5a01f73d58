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
    EXPECT_EQ(app.look().text("GameOverPanel/Card/Message").find("cost"), std::string::npos)
        << "nothing claims a loss of its own";
    EXPECT_EQ(app.adRequests(), 1);
  }
}

// The game-over panel leaves the cards and the answers free: the run goes on under it to its eighth answer.
TEST(ShapeJudgement, AnswersAfterAWrongOneKeepScoringWhileTheGameOverPanelShows) {
  for (const std::uint64_t seed : {1, 3, 7}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    OlderApp app("shape-judgement", seed);
    judgeCards(app);  // For practice.
    judgeCards(app, false);
    for (int answer = 2; answer <= 7; ++answer) {
      judgeCards(app);
      expectNumber(app, "ScoreText", 100 * (answer - 1));
      EXPECT_EQ(app.look().text("PairText"), std::to_string(answer + 1) + " of 8");
      EXPECT_TRUE(app.look().canTap("GameOverPanel/Card/btnRestart"));
    }
    judgeCards(app);
    app.wait(0.1);
    EXPECT_EQ(prefs().getInt("Score"), 700);
    EXPECT_FALSE(findNode("GameOverPanel"));
  }
}

// The game-over card comes up between the track and the answers while play goes on. A hasty thumb that reaches for
// the next answer as it eases in, just inside the top of Yes or No, answers at every frame; and the card's own buttons
// keep a thumb's breadth from them.
TEST(ShapeJudgement, TheGameOverCardNeverTakesATapMeantForTheAnswers) {
  constexpr double kFrame = 1.0 / 60;
  constexpr float kIntoTheAnswer = 4;
  constexpr float kThumb = 100;
  for (const std::uint64_t seed : {1, 2, 3}) {
    for (const char* answer : {"Answers/btnYes", "Answers/btnNo"}) {
      for (int frames = 0; frames <= 15; ++frames) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << answer << " " << frames << " frames in");
        OlderApp app("shape-judgement", seed);
        judgeCards(app);  // For practice.
        judgeCards(app, false);
        app.wait(frames * kFrame);
        const View view = app.look();
        const Rect target = view.get(answer).box;
        for (const Seen& seen :
             view.where([](const Seen& seen) { return seen.path.find("GameOverPanel/") != std::string::npos; })) {
          const float clearance = target.min.y - seen.box.max.y;
          EXPECT_GE(clearance, seen.tappable && seen.name.starts_with("btn") ? kThumb : 0) << seen.path;
        }
        app.tap(Vec2{target.centre().x, target.min.y + kIntoTheAnswer});
        app.wait(0.1);
        EXPECT_EQ(app.scene(), "ShapeJudgementLevel011");
        EXPECT_EQ(app.look().text("PairText"), "3 of 8");
      }
    }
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
