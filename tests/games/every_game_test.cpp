/*
 * Takes each game that has an automatic player through a full visit: from the menu into play, to
 * the result, and back. What the player reports is compared with the result panel, the stored
 * bests and the menu, so a value lost between any two of them shows up.
 */
#include "shell/catalog.h"
#include "tests/players/players.h"
#include "tests/support/test_app.h"

// GoogleTest finds this by the argument's type and uses it to name each test after its game.
void PrintTo(const GamePlayer& entry, std::ostream* out) { *out << entry.game; }

namespace {

using EveryGame = testing::TestWithParam<GamePlayer>;

TEST_P(EveryGame, IsPlayedFromTheMenuToItsResultAndBack) {
  const catalog::Game& game = catalog::game(GetParam().game);
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    TestApp app({.seed = seed, .interstitials = false});
    app.openGame(game.name);

    const Outcome outcome = GetParam().play(app);
    app.waitForFinalPanel();
    const View result = app.look();
    const int points = numberIn(result.text("PointsText"));
    EXPECT_GE(outcome.quantity, GetParam().goodQuantity);
    EXPECT_EQ(numberIn(result.text("CorrectText")), outcome.quantity);
    // A player that reports no points is compared with the panel itself, so the check then passes.
    EXPECT_EQ(points, outcome.points.value_or(points));
    if (!game.best.key.empty()) {
      EXPECT_EQ(prefs().getInt(game.best.key), outcome.quantity);
    }
    if (!game.best.topScoreKey.empty()) {
      EXPECT_EQ(prefs().getInt(game.best.topScoreKey), points);
      EXPECT_EQ(result.text("Top1Text"), std::to_string(points));
      EXPECT_EQ(result.text("Top2Text"), "0");
    }

    app.leaveToMenu();
    const View menu = app.look();
    EXPECT_TRUE(menu.canTap(game.name + "/START"));
    if (!game.best.key.empty()) {
      EXPECT_EQ(numberIn(menu.text(game.name + "/BestStat/Value")), outcome.quantity);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Players, EveryGame, testing::ValuesIn(gamePlayers()), testing::PrintToStringParamName());

}  // namespace
