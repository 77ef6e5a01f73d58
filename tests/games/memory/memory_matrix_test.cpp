/*
 * Checks how the number of lit tiles picks a board and how a trial scores. The rules are first
 * called directly; then trials are played by saving a run's values, loading the scene anew and
 * tapping the places that watchTiles returns.
 */
#include "games/memory/memory_matrix/memory_matrix.h"

#include <set>

#include "tests/games/memory/memory_app.h"

using namespace memory_matrix;

namespace {

TEST(MemoryMatrix, TileCountDecidesTheBoardAndStaysWithinItsLimits) {
  // Sizes are columns times rows: 7 tiles lie on 25 squares and 9 on 30. Counts left out share a
  // board with a neighbour or are not checked.
  for (const auto& [tiles, size] : std::map<int, int>{{1, 4},
                                                      {2, 4},
                                                      {3, 9},
                                                      {4, 12},
                                                      {5, 16},
                                                      {6, 20},
                                                      {7, 25},
                                                      {9, 30},
                                                      {10, 36},
                                                      {16, 36},
                                                      {21, 42},
                                                      {22, 48}}) {
    const Board& board = kBoards.at(boardFor(tiles));
    EXPECT_EQ(board.columns * board.rows, size) << tiles;
  }
  EXPECT_EQ(firstTileCount(4), 1);
  EXPECT_EQ(firstTileCount(5), 3);
  // A count at either end stays there: 24 does not grow after a success, nor does 1 shrink after a
  // miss.
  EXPECT_EQ(nextTileCount(24, true), 24);
  EXPECT_EQ(nextTileCount(1, false), 1);
}

TEST(MemoryMatrix, AMissCostsATapAndATileAndLeavesABetterPastBest) {
  MemoryApp app("MemoryMatrix", {{"pastbest", 9}});
  // A stored trail of 11 is shown as trial 12 of 12, so the final panel follows this one trial.
  app.skipTo({{"trail", 11}, {"tileno", 3}});
  const std::vector<Vec2> lit = watchTiles(app);
  EXPECT_EQ(app.text("trail_text"), "TRIAL 12 / 12");

  app.tap(lit.at(0));
  // The same tile again adds nothing; the score stays at 250.
  app.tap(lit.at(0));
  EXPECT_EQ(app.text("score_text"), "Score  250");
  app.tap("Tile");
  app.wait(0.3);
  EXPECT_TRUE(app.look().shows("keep_tapping"));
  // The miss has used one of the three taps, so this is the last. Two tiles are found, and the
  // stored best of 9 stands.
  app.tap(lit.at(1));

  app.waitForFinalPanel();
  EXPECT_EQ(app.text("PointsText"), "700 Points");
  EXPECT_EQ(app.text("CorrectText"), "2 TILES");
  EXPECT_EQ(app.text("BestCorrectText"), "Past Best: 9 TILES");
  EXPECT_EQ(prefs().getInt("pastbest"), 9);
}

TEST(MemoryMatrix, TheLightGetsRoundTheLargestBoardBeforeTheNextTrial) {
  MemoryApp app("MemoryMatrix");
  // The stored 500 is held to 24 tiles, which lie on the largest board of 48 squares.
  app.skipTo({{"tileno", 500}});
  const std::vector<Vec2> lit = watchTiles(app);
  ASSERT_EQ(lit.size(), 24U);
  for (const Vec2& place : lit) app.tap(place);

  // A set, because a light stays over one square for several frames; what counts is how many
  // different squares were lit before the next scene load.
  std::set<std::pair<float, float>> flashed;
  for (const int loads = scenes().loads(); scenes().loads() == loads; app.frame()) {
    for (const Seen& light : app.look().all("Light")) flashed.emplace(light.centre().x, light.centre().y);
  }
  EXPECT_EQ(flashed.size(), 48U);
}

}  // namespace
