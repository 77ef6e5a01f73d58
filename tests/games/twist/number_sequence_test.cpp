/*
 * Checks the scoring and neighbour rules by themselves, then plays each board size to its end.
 * Instead of solving the dealt board, the last test lays the tiles out by hand two moves short of
 * the solution and taps those two moves.
 */
#include "games/twist/number_sequence/number_sequence.h"

#include "games/twist/number_sequence/board.h"
#include "tests/support/game_app.h"

using namespace number_sequence;

namespace {

TEST(NumberSequence, PointsFallFasterWithEachMoveAndThenStay) {
  // Feeds each score into the next call, with moves numbered from 1, because the cost depends on
  // the number of the move.
  const auto after = [](int score, int moves) {
    for (int move = 1; move <= moves; ++move) score = scoreAfterMove(score, move);
    return score;
  };
  const std::pair<int, int> kAfter30And60[] = {{675, 25}, {2675, 50}, {5175, 75}};
  for (std::size_t size = 0; size < kSizes.size(); ++size) {
    EXPECT_EQ(std::pair(after(kSizes[size].startScore, 30), after(kSizes[size].startScore, 60)), kAfter30And60[size]);
  }
}

TEST(NumberSequence, NeighboursShareALineOnEitherSideOfZero) {
  // The tiny offsets differ in sign but mean the same column, so rounding must not tell them
  // apart. The other two cases are a diagonal and a distance of two cells.
  EXPECT_TRUE(areNeighbours({-1e-6f, 0}, {1e-6f, -1.2f}, "1.200"));
  EXPECT_FALSE(areNeighbours({0, 0}, {1.2f, 1.2f}, "1.200"));
  EXPECT_FALSE(areNeighbours({0, 0}, {2.4f, 0}, "1.200"));
}

TEST(NumberSequence, EveryBoardIsDealtUnsolvedSlidesOnlyIntoTheGapAndEndsWithoutAMessage) {
  GameApp app("NumberSequence");
  prefs().setInt("BestMovesNumberSequence", 1);
  for (const auto& [side, startScore] : kSizes) {
    SCOPED_TRACE(side);
    app.press("btn" + std::to_string(side) + "x" + std::to_string(side));
    app.think();
    MoveablePieceManager& board = *MoveablePieceManager::Instance;
    const auto tiles = findAll<MoveablePiece>();
    ASSERT_EQ(std::ssize(tiles), side * side - 1);
    EXPECT_FALSE(std::ranges::all_of(tiles, [](const auto& tile) { return tile->_set(); }));

    const auto tap = [&](const Node& tile) { app.tap(Camera::worldToStage(tile.position())); };
    for (const auto& tile : tiles) {
      // Tiles away from the gap must ignore the tap, so the move count stays at 0.
      if (!board.isNextToGap(tile->node())) tap(tile->node());
    }
    app.think();
    EXPECT_EQ(app.look().text("MovesText"), "0");

    // Two moves from the end, which are made in quick succession.
    const Vec2 corner{tiles[side - 1]->myPos.x, tiles.back()->myPos.y};
    for (const auto& tile : tiles) tile->node().setPosition(tile->myPos);
    Node& last = tiles.back()->node();
    Node& beforeLast = tiles[tiles.size() - 2]->node();
    board.EmptySlot->setPosition(corner);
    // moveGapTo takes the gap to the tile's place and returns the place it left, where the tile
    // then goes. Done for the last tile and then the one before it, this is undone by tapping them
    // in the opposite order.
    last.setPosition(board.moveGapTo(last));
    beforeLast.setPosition(board.moveGapTo(beforeLast));
    tap(beforeLast);
    EXPECT_EQ(app.look().text("MovesText"), "0") << "a move counts when the tile arrives";
    tap(last);
    app.wait(1.2);

    const View view = app.look();
    EXPECT_FALSE(view.shows("PrelevelCompleteText"));
    EXPECT_EQ(numberIn(view.text("PointsText")), startScore - 15);
    EXPECT_EQ(view.text("BestCorrectText"), "Past Best: 2 Moves");
    // Brings back the choice of sizes, which the next pass needs for its button.
    app.press("btnRestart");
  }
}

}  // namespace
