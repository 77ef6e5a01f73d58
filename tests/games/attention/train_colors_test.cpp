/*
 * Tests the train game with real rounds on chosen layouts, and its quickening pace on its own. For
 * the rounds, a line of points is computed from a layout's squares and the trains are measured
 * against it while a helper player switches the track. The remaining tests follow the global time
 * scale through turbo, pause, failure and exit, because a value left over would change the speed
 * of whatever is shown next.
 */
#include "games/attention/train_colors/train_colors.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "games/attention/train_colors/layouts.h"
#include "games/attention/train_colors/scene.h"
#include "tests/players/attention/levels.h"
#include "tests/support/test_app.h"

namespace train_colors {
namespace {

class Meadow : public TestApp {
 public:
  /// Starts rounds until one has that layout.
  explicit Meadow(int layoutIndex = 0) : TestApp({.interstitials = false}) {
    waitForScene(kMainMenuScene);
    // The layout can't be asked for, so the scene is loaded again until the wanted one comes up.
    // Node names count from one, so index 0 waits for Layout1.
    do {
      load(kPlayScene);
    } while (!findNode("Layout" + std::to_string(layoutIndex + 1)));
  }

  static std::vector<Ref<Node>> trains() { return findAllTagged("Train"); }
};

/// Points close together along the middle of all of a layout's track, in stage units from its first square.
std::vector<Vec2> centreLine(const std::vector<Square>& squares) {
  constexpr float kSquare = 192;
  constexpr float kRadius = 50;
  std::vector<Vec2> points;
  for (const Square& square : squares) {
    const Vec2 middle = Vec2(square.at) * kSquare;
    const Vec2 in = square.in;
    // A square with no way out is treated as a straight one that goes on in the direction it was
    // entered.
    for (const Heading& way : square.out.empty() ? std::vector{square.in} : square.out) {
      const Vec2 out = way;
      // Straight track is sampled from the middle to both edges, 96 away. On a curve the straight
      // parts start 50 from the middle, since the arc covers the rest.
      for (float along = in == out ? 0 : kRadius; along <= kSquare / 2; along += 2) {
        points.insert(points.end(), {middle - in * along, middle + out * along});
      }
      for (float angle = 0; in != out && angle < 1.57f; angle += 0.04f) {
        // A quarter circle that joins the straight parts: at angle 0 the sum is -in, 50 before the
        // middle on the way in, and at a right angle it is out, 50 beyond it on the way out.
        points.push_back(middle + (out - in + in * std::sin(angle) - out * std::cos(angle)) * kRadius);
      }
    }
  }
  return points;
}

enum class Speed { Normal, Turbo, Changing };
using Railway = testing::TestWithParam<std::tuple<int, Speed>>;

TEST_P(Railway, KeepsItsTrainsOnTheTrackToEveryStation) {
  const auto [index, speed] = GetParam();
  Meadow meadow(index);
  const std::vector<Square> squares = layout(index);
  const std::vector<Vec2> line = centreLine(squares);
  const Vec2 tunnel = std::ranges::find(squares, Feature::Tunnel, &Square::feature)->at;
  // The start position lies on the tunnel's square, so taking away that square's offset gives the
  // place of square (0, 0), from which the points are measured.
  const Vec2 origin = Camera::worldToStage(findNode("StartPos")->position()) - tunnel * 192.0f;

  float furthest = 0;
  std::set<std::pair<float, float>> reached;
  meadow.afterFrame = [&, speed = speed] {
    auto& game = *GameManager_TrainColor::instance;
    if (speed == Speed::Changing && gameClock().frame % 23 == 0) game.turbo() ? game.btnTurboOff() : game.btnTurboOn();
    // Measuring each train against all the points is slow, so it is done on every third frame.
    if (gameClock().frame % 3 != 0) return;
    for (const Ref<Node>& train : Meadow::trains()) {
      const Vec2 at = Camera::worldToStage(train->position()) - origin;
      float off = kStageWidth;
      for (const Vec2& point : line) {
        // The cheap box check skips points that can't beat the best distance so far; the box
        // shrinks as better points are found.
        if (std::abs(point.x - at.x) < off && std::abs(point.y - at.y) < off) off = std::min(off, distance(point, at));
      }
      furthest = std::max(furthest, off);
    }
    for (const Ref<Node>& mark : findAllTagged("Popup")) reached.emplace(mark->position().x, mark->position().y);
  };
  if (speed == Speed::Turbo) meadow.tap("btnTurboOn");
  const std::size_t stations = meadow.look().all("Station").size();
  const int trains = playRailway(meadow, speed == Speed::Normal ? 0.5 : 0.15).quantity;

  // The rails lie 15 to either side of the middle, and the bed reaches to 35.
  EXPECT_LT(furthest, speed == Speed::Changing ? 22 : 12);
  // Marks are kept by position, so many arrivals at one station count once and a station left out
  // shows as a shortfall.
  EXPECT_EQ(reached.size(), stations);
  EXPECT_GE(trains, 25);
  EXPECT_EQ(meadow.count(LogKind::Sound, "wrong_answer"), 0);
}

INSTANTIATE_TEST_SUITE_P(TrainColors, Railway,
                         testing::Combine(testing::Range(0, kLayoutCount),
                                          testing::Values(Speed::Normal, Speed::Turbo, Speed::Changing)));

TEST(TrainColors, TrainsComeEverMoreOftenButNoMoreThanOneASecond) {
  // Each row is a speed, then the multiplier and the seconds between trains due when it is first
  // reached. The interval shrinks from 5.5 to 1 and stays there, though the speed still climbs
  // from 135 to 150.
  const std::tuple<int, float, float> kSteps[] = {{85, 1.3f, 5.5f},  {100, 1, 4},    {115, 1, 2.5f},
                                                  {125, 0.9f, 1.5f}, {135, 0.7f, 1}, {150, 0.6f, 1}};
  Pace pace;
  for (const auto& [speed, multiplier, interval] : kSteps) {
    while (pace.TrainSpeed < speed) pace.advance(0.1f);
    EXPECT_EQ(std::pair(pace.TimerMultiplyer, pace._genTimer), std::pair(multiplier, interval)) << speed;
  }
  // One huge step must not carry the speed past its limit.
  pace.advance(100);
  EXPECT_EQ(pace.TrainSpeed, 150);
}

TEST(TrainColors, StandsStillBehindItsPausePanelAndKeepsItsSpeed) {
  Meadow meadow;
  // So early in the round the button does nothing: no panel opens, and the second train still
  // arrives.
  meadow.tap("btnPause");
  EXPECT_FALSE(meadow.look().shows("PausePanel"));
  EXPECT_EQ(Meadow::trains().size(), 1U);
  meadow.wait(3);
  EXPECT_EQ(Meadow::trains().size(), 2U);

  meadow.tap("btnTurboOn");
  meadow.tap("btnPause");
  const Vec2 before = Meadow::trains().front()->position();
  meadow.wait(5);
  EXPECT_EQ(Meadow::trains().front()->position(), before);
  meadow.tap("btnResume");
  // Resuming must bring back the turbo's 3 and not the normal 0.8 that applies once turbo is off.
  EXPECT_EQ(timeScale(), 3);
  meadow.tap("btnTurboOff");
  EXPECT_FLOAT_EQ(timeScale(), 0.8f);

  meadow.key(Key::Escape);
  meadow.waitFor("TrainColors/START");
  EXPECT_EQ(timeScale(), 1);
}

TEST(TrainColors, RunsOnBehindTheFailurePanelToASilentResultAndAnInterstitial) {
  Meadow meadow;
  meadow.tap("btnTurboOn");
  meadow.waitFor("LevelFailedPanel");
  EXPECT_EQ(meadow.look().text("wrongpath"), "3 of 3");
  meadow.waitUntil([&] { return meadow.look().text("wrongpath") == "4 of 3"; }, "a fourth wrong train");
  meadow.waitFor("PointsText", 40);
  // Both counts are taken once the result is up, so the ten seconds that follow must add no sound
  // but at least one ad entry.
  const std::size_t sounds = meadow.logged(LogKind::Sound).size();
  const std::size_t ads = meadow.logged(LogKind::Ad).size();
  meadow.wait(10);
  EXPECT_EQ(meadow.logged(LogKind::Sound).size(), sounds);
  EXPECT_GT(meadow.logged(LogKind::Ad).size(), ads);
  EXPECT_EQ(meadow.count(LogKind::Sound, "level_complete"), 0);
  EXPECT_TRUE(meadow.look().canTap("LevelCompletePanel/Card/btnRestart"));
  EXPECT_EQ(timeScale(), 1);
}

}  // namespace
}  // namespace train_colors
