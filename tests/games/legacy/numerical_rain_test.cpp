/*
 * Tests the game of falling sums over rising water, in both of its copies. Tests that need certain
 * sums switch the spawner off and drop their own, then type an answer on the game's keys or let
 * the drops reach the water. A submitted answer stays in force until a matching drop uses it up,
 * or until the game is started again. Several tests put two drops into one frame, since they must
 * count as one event.
 */
#include "games/legacy/numerical_rain/numerical_rain.h"

#include "engine/app.h"
#include "tests/players/legacy/numerical_rain.h"
#include "tests/support/test_app.h"

namespace numerical_rain {
namespace {

struct RainApp : TestApp {
  // Goes through the menu, so each test begins in the running game.
  explicit RainApp(const char* program = "numerical-rain") : TestApp({}, findProgram(program)->scenes()) {
    press("btnPlay");
    waitForScene(kGameScene);
  }

  /// An addition that the test has chosen, in place of the rain.
  Drop& letFall(int a, int b, Vec2 place = {0, 60}) {
    auto& spawner = findNode("Spawner")->get<Spawner>();
    // Otherwise a drawn sum could happen to match the answer or reach the water, and spoil the
    // count.
    spawner.setEnabled(false);
    Node& node = instantiate(spawner.theGoodies.front(), *findTagged("Canvas"));
    node.setPosition(place);
    auto& drop = node.get<Drop>();
    node.deliver([](Component&) {});  // Starts it, so that it has made its own draws.
    drop.a1 = a;
    drop.b1 = b;
    return drop;
  }

  int score() { return numberIn(look().text("ScoreText")); }
};

TEST(NumericalRain, DropsComeAtOnceAndFallForNineToTwentyThreeSeconds) {
  RainApp app;
  app.waitFor("Drop/Sign", 2);
  auto& water = TestApp::find<NumericalRainWaterCollide>();
  const Vec2 start{0, TestApp::find<NumericalRainNewDrop>().yMin};
  water.setEnabled(false);  // It stays at its lowest.
  // Both speeds must take more than 9 s and arrive within the 23 s limit; the faster drop tries
  // the first bound, the slower one the second.
  for (const float speed : {17.0f, 7.0f}) {
    const Ref<Drop> drop = app.letFall(1, 1, start);
    drop->speed = speed;
    const double began = app.time();
    app.waitUntil([&] { return !drop->sign->running(); }, "the water", 23);
    EXPECT_GT(app.time() - began, 9);
  }
}

TEST(NumericalRain, AnAnswerWaitsForItsDropAndBurstsOfOneFrameScoreOnce) {
  RainApp app;
  app.letFall(1, 1);
  // Backspace comes first on an empty entry, then 1, 3, a deletion and 2 make 12. The drop waiting
  // is 1 + 1, so nothing scores yet.
  for (const char* key : {"btnBackspace", "btn1", "btn3", "btnBackspace", "btn2", "btnCheck"}) app.tap(key);
  app.wait(1);
  EXPECT_EQ(app.score(), 0);
  EXPECT_FALSE(*MyKeyboard::check) << "the other copy has a keyboard of its own";

  app.letFall(4, 8);
  app.letFall(6, 6);
  app.wait(0.3);
  EXPECT_EQ(app.score(), 1);
  // Both sums of 12 have burst for a single point, and the drop left over is 1 + 1.
  EXPECT_EQ(findAllTagged(kDropTag).size(), 1u);

  // Also 12, but the answer went with the earlier burst.
  app.letFall(5, 7);
  app.wait(0.3);
  EXPECT_EQ(app.score(), 1) << "the answer is spent";
}

TEST(NumericalRain, AnAnswerIsNotInForceInTheNextGame) {
  RainApp app;
  submit(app, 12);
  app.press("btnPause");
  app.press("btnRestart");
  app.frame();
  // Matches the 12 submitted before the restart, and would score if that answer had been carried
  // over.
  app.letFall(6, 6);
  app.wait(0.5);
  EXPECT_EQ(app.score(), 0);
}

TEST(NumericalRain, TheFourthLevelOffersASecondChanceAndDecliningEndsTheGame) {
  RainApp test;
  auto& water = TestApp::find<Water>();
  // Raises the water level by level with two drops in the same frame, left and right, and expects
  // each pair to add one. The panel must stay hidden until the last level is reached.
  const auto flood = [&] {
    for (int level = 1; level <= Water::kLevels; ++level) {
      EXPECT_FALSE(test.look().shows("SecondChancePanel"));
      for (const float x : {-20.0f, 20.0f}) test.letFall(1, 1, {x, -60});
      test.wait(0.1);
      EXPECT_EQ(water.count, level) << "two drops of one frame are one level";
    }
    EXPECT_FALSE(test.look().shows("btnSkip"));
    test.wait(0.4);
  };

  flood();
  test.tap("btnContinue");
  EXPECT_EQ(water.count, 0);
  EXPECT_FLOAT_EQ(water.node().scale.y, 285.8167f);
  // The flood switched the spawner off, so a new drop shows that continuing sets the rain going
  // again.
  test.waitFor("Drop/Sign", 2);

  test.load(kGameScene);
  // After the reload the test drops nothing: the rain itself has to fill the water within a
  // minute.
  test.waitFor("btnSkip", 60);
  test.press("btnSkip");
  test.wait(30);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_FALSE(test.look().shows("btnSkip"));
  // Time has stood still for 30 seconds; a call queued on each frame would have gone far beyond
  // this.
  EXPECT_LT(app().scheduler.waiting(), 30u);
  test.press("GameOverPanel/Card/btnRestart");
  test.waitFor("Drop/Sign", 2);
}

TEST(NumericalRain, ThePauseSlowsTheRainAndOnlyTheSecondCopyShowsAnAd) {
  for (const bool second : {false, true}) {
    RainApp app(second ? "numerical-rain-2" : "numerical-rain");
    app.wait(5);
    // Counted before the pause, so that only ad calls made by the pause itself make a difference.
    const std::size_t adCalls = app.logged(LogKind::Ad).size();
    app.tap("btnPause");
    EXPECT_EQ(app.logged(LogKind::Ad).size() > adCalls, second);
    EXPECT_FLOAT_EQ(timeScale(), 0.01f);
    app.press("btnMenu");
    app.waitFor("btnPlay");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(app.look().shows("btnSoundOn"), !second);
  }
}

}  // namespace
}  // namespace numerical_rain
