/*
 * Plays the coffee game through its real scenes, from the level select to the final panel, and
 * checks payment, orders, cup choice and unlocking. Cafe opens a level and offers the taps that a
 * player has; the tests then look at the cups, the score and the stored progress. Machines are
 * numbered from 1, as in the node names. The gauges are also tested alone, stepped frame by frame
 * without an app.
 */
#include "games/attention/cup_filler/cup_filler.h"

#include <fmt/core.h>

#include <climits>

#include "tests/players/attention/levels.h"
#include "tests/support/test_app.h"

namespace cup_filler {
namespace {

// Just past the moment a cup becomes ready, which lies between 16.7 and 16.9 seconds, and early
// enough for the full 1000 points.
constexpr double kUntilReady = 17;

class Cafe : public TestApp {
 public:
  explicit Cafe(int number, std::uint64_t seed = 1) : TestApp({.seed = seed, .interstitials = false}) {
    waitForScene(kMainMenuScene);
    // Stored before the level select loads, so that the level's button can be pressed there.
    prefs().setInt("Coffee" + std::to_string(number), 1);
    load(kLevelSelectScene);
    press("Levels/" + std::to_string(number));
    frame();
    waitUntil([] { return game().gameplay(); }, "play");
  }

  static GameManager_CupFiller& game() { return *GameManager_CupFiller::instance; }
  // Machine 1 stands at index 0 of the positions.
  static CupManager& cup(int machine) { return *CupManager::in(*game().CupPositions.at(machine - 1)); }

  void tapCup(int machine) { tap("Machine" + std::to_string(machine) + "/CupHolder/Cup"); }
  void tapMachine(int machine) { tap("Machine" + std::to_string(machine) + "/btnFill"); }
  // The order matters: the cup is chosen first, the ingredients go into the chosen cup, and the
  // machine then starts filling it.
  void brew(int machine, std::initializer_list<const char*> buttons) {
    tapCup(machine);
    for (const char* button : buttons) tap(button);
    tapMachine(machine);
  }
};

TEST(CupFiller, PaysByTheMomentOfServing) {
  // Each case gives the seconds of filling, then whether the cup is ready, whether it is spoilt,
  // and what it pays. The pay falls from 1000 to 930 and drops to 0 once the cup is spoilt.
  const std::tuple<double, bool, bool, int> kCases[] = {{16.7, false, false, 1000}, {16.9, true, false, 1000},
                                                        {18.7, true, false, 970},   {20.1, true, false, 950},
                                                        {21, true, false, 930},     {21.6, true, true, 0}};
  for (const auto& [seconds, ready, spoilt, points] : kCases) {
    Gauges gauges;
    for (int frame = 0; frame < seconds * 60; ++frame) gauges = gauges.after(1.0f / 60);
    EXPECT_EQ(std::tuple(gauges.ready(), gauges.spoilt(), gauges.points()), std::tuple(ready, spoilt, points))
        << seconds;
  }
  EXPECT_EQ((Gauges{1, 0}.points()), 0);
}

using CoffeeLevel = testing::TestWithParam<int>;

/// Never erring, at three taps a second with time to spare for reading the notes, and at two still in time.
TEST_P(CoffeeLevel, IsWonWithTimeToSpare) {
  // Seed, taps a second, and the seconds that must be left at the end.
  const std::tuple<std::uint64_t, double, float> kPlayers[] = {{7, 3, 20}, {11, 3, 20}, {7, 2, 0}};
  for (const auto& [seed, tapsPerSecond, spare] : kPlayers) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << tapsPerSecond << " taps a second");
    Cafe cafe(GetParam(), seed);
    EXPECT_EQ(playCoffeeLevel(cafe, tapsPerSecond).quantity, level(GetParam()).orders);
    // This is expected of the last level too, where the key is one past the level count.
    EXPECT_EQ(prefs().getInt("Coffee" + std::to_string(GetParam() + 1)), 1);
    const auto& game = Cafe::game();
    EXPECT_GE(game.Timer, spare);
    // Turned round, the text shows the score plus the whole seconds left, less 2: a score of 6000
    // with 20.5 seconds left has to read 6018.
    EXPECT_EQ(game.Score, numberIn(game.ScoreText->text) + 2 - static_cast<int>(game.Timer));
  }
}

INSTANTIATE_TEST_SUITE_P(CupFiller, CoffeeLevel, testing::Range(1, kLevelCount + 1));

TEST(CupFiller, WastesAnOverfilledCupAndOneThatNobodyOrdered) {
  Cafe cafe(1);
  cafe.brew(1, {"btnMilk"});
  cafe.brew(2, {"btnChocolate", "btnChocolate"});
  // Replacing the orders after both cups are brewed makes sure that nobody asks for the one with
  // two chocolates.
  Cafe::game().LevelOrders.assign(4, "1Milk");
  cafe.wait(kUntilReady);
  cafe.tapMachine(2);
  // The first cup is ordered, so it has to stay on the machine until it is overfilled to be
  // wasted.
  cafe.waitFor("Machine1/btnFill/btnRed");
  cafe.tapMachine(1);
  EXPECT_EQ(cafe.count(LogKind::Sound, "wrong_answer"), 2);

  cafe.wait(120);
  cafe.waitForFinalPanel();
  EXPECT_EQ(cafe.look().text("PointsText"), "2 Points");
  EXPECT_TRUE(cafe.look().shows("NativeBanner"));
  // A lost level must not unlock the next one.
  EXPECT_FALSE(prefs().has("Coffee2"));
  cafe.press("btnRestart");
  cafe.waitForScene(kLevelSelectScene);
}

TEST(CupFiller, AMixedCupGoesByItsSecondIngredientAndTakesItsNoteWhenServed) {
  Cafe cafe(1);
  cafe.waitFor("2Milk");
  cafe.brew(1, {"btnChocolate", "btnMilk"});
  // Chocolate and then milk count as "2Milk", which is on order, yet the mixed cup has not claimed
  // the note at this point.
  EXPECT_FALSE(Cafe::cup(1)._inMenu);
  cafe.wait(kUntilReady);
  cafe.tapMachine(1);
  EXPECT_EQ(Cafe::game().Score, 1000);
}

TEST(CupFiller, ATapEmptiesAMixedCupButNotOneThatIsFilling) {
  Cafe cafe(1);
  cafe.brew(1, {"btnMilk"});
  // Cup 1 is filling, so both portions go to cup 2. The tap on cup 1 must then change nothing,
  // while the one on cup 2 empties it.
  cafe.tap("btnMilk");
  cafe.tap("btnMilk");
  cafe.tapCup(1);
  cafe.tapCup(2);
  cafe.wait(0.1);
  EXPECT_EQ(Cafe::cup(1).IngredientsName, "1Milk");
  EXPECT_TRUE(Cafe::cup(2).isFree() && Cafe::cup(2).looksSelected());
  EXPECT_FALSE(cafe.look().canTap("Machine2/btnFill"));
}

TEST(CupFiller, OneNoteServesOneCup) {
  Cafe cafe(1);
  cafe.brew(1, {"btnMilk"});
  cafe.brew(2, {"btnMilk"});
  // Both cups hold the same drink, but the first has claimed the note already, so the second finds
  // none.
  EXPECT_TRUE(Cafe::cup(1)._inMenu);
  EXPECT_FALSE(Cafe::cup(2)._inMenu);
}

TEST(CupFiller, ACupOnItsWayOutIsNeverChosen) {
  Cafe cafe(2);
  cafe.brew(1, {"btnMint"});
  cafe.wait(kUntilReady);
  cafe.tapMachine(1);
  cafe.brew(2, {"btnMilk"});
  // Cup 1 is leaving and cup 2 is filling, which leaves the third as the one to choose.
  EXPECT_EQ(Cafe::game().CurrentCup.get(), &Cafe::cup(3));
}

TEST(CupFiller, AFreshCupDoesNotTakeOverFromAHalfMadeOne) {
  for (const int number : {2, 7}) {
    Cafe cafe(number);
    cafe.brew(1, {"btnMint"});
    cafe.wait(kUntilReady);
    cafe.tapMachine(1);
    cafe.tap("btnMilk");
    // Long enough for a fresh cup to arrive at machine 1. The second milk must still join the
    // first in cup 2 and not start the new one.
    cafe.wait(1.5);
    cafe.tap("btnMilk");
    EXPECT_EQ(Cafe::cup(2).IngredientsName, "2Milk") << number;
  }
}

TEST(CupFiller, ThePausePanelLeadsToTheMenuAndAnyStoredLevelIsSafe) {
  Cafe cafe(1);
  // Far beyond the last level; the game still has to open one that can be played, here with 6
  // orders.
  prefs().setInt(kChosenLevelKey, INT_MAX);
  cafe.load("CoffeeLevel1");
  EXPECT_EQ(playCoffeeLevel(cafe).quantity, 6);
  cafe.key(Key::Escape);
  cafe.press("btnQuit");
  cafe.waitFor("CupFiller/START");
}

TEST(CupFiller, TheLevelSelectMarksTheHighestOpenLevel) {
  TestApp app;
  app.openGame("CupFiller");
  const std::pair<int, std::string> kCases[] = {
      {1, "Serve 6 orders to unlock a harder level"}, {11, "Serve 56 orders to unlock a harder level"}, {12, " "}};
  for (const auto& [highest, detail] : kCases) {
    // Level 1 is open without a stored key, so the first case looks at the scene as it was opened.
    if (highest > 1) {
      prefs().setInt("Coffee" + std::to_string(highest), 1);
      app.load(kLevelSelectScene);
    }
    const View view = app.look();
    EXPECT_EQ(view.all("Current").size(), 1U);
    EXPECT_TRUE(view.canTap(std::to_string(highest) + "/Current"));
    // Holds with level 11 or 12 open as well, because each level goes by its own key and "Coffee2"
    // is not set here.
    EXPECT_FALSE(view.canTap("Levels/2"));
    EXPECT_EQ(view.text("txtDet"), detail);
  }
}

TEST(CupFiller, EachOpenLevelTellsHowManyOrdersItAsksAndNoneAsksFewerThanTheOneBefore) {
  TestApp app;
  app.openGame("CupFiller");
  for (int number = 2; number <= kLevelCount; ++number) prefs().setInt("Coffee" + std::to_string(number), 1);
  // Loaded after the keys are set, so that the level select shows the levels as open and their
  // order counts can be read.
  app.load(kLevelSelectScene);
  const View view = app.look();
  int before = 0;
  for (int number = 1; number <= kLevelCount; ++number) {
    const int orders = numberIn(view.text(fmt::format("Levels/{}/Opened/Orders/Count", number)));
    EXPECT_EQ(orders, level(number).orders) << number;
    EXPECT_GE(orders, before) << number;
    before = orders;
  }
}

}  // namespace
}  // namespace cup_filler
