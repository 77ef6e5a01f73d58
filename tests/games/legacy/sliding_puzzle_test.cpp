/*
 * Drives the sliding puzzle through its buttons and cells and compares the numbers read back from
 * the stage. A board is a row-major list of sixteen numbers with 0 for the gap, so a whole
 * position can be stored and compared in one step. Deals, moves, starting over and winning are
 * checked in both copies where they differ.
 */
#include "games/legacy/sliding_puzzle/sliding_puzzle.h"

#include "tests/players/legacy/sliding_puzzle.h"
#include "tests/support/test_app.h"

namespace sliding_puzzle {
namespace {

struct PuzzleApp : TestApp {
  explicit PuzzleApp(const char* program) : TestApp({}, findProgram(program)->scenes()) { openBoard(*this); }

  Numbers board() { return readBoard(look()); }
  // The pause between press and reading lets the button's effect reach the stage before the board
  // is read.
  Numbers boardAfter(const char* button) {
    press(button);
    think();
    return board();
  }
};

TEST(SlidingPuzzle, OnlyTheOrderWithTheGapLastWins) {
  EXPECT_TRUE(isSolved({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}));
  EXPECT_FALSE(isSolved({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15}));
  EXPECT_FALSE(isSolved({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_FALSE(isSolved({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 0}));
}

TEST(SlidingPuzzle, EveryDealCanBeSolvedAndHasItsGapClearOfTheLastRowAndColumn) {
  PuzzleApp app("sliding-puzzle");
  for (int deal = 0; deal < 12; ++deal) {
    const Cell gap = cellOf(app.board(), kGap);
    EXPECT_LT(std::max(gap.column, gap.row), kSide - 1);
    solve(app);
    app.boardAfter("btnRestart");
    app.boardAfter("btnSkip");
  }
}

TEST(SlidingPuzzle, OnlyATileBesideTheGapMovesAndStartingOverBringsBackTheDeal) {
  PuzzleApp app("sliding-puzzle");
  const Numbers dealt = app.board();
  const auto [column, row] = cellOf(dealt, kGap);
  // With four cells to a side, a gap at column 1, row 2 has index 9. The right neighbour is then
  // 10 and the diagonal one 14; both exist because a deal keeps its gap out of the last row and
  // column.
  const int gap = row * kSide + column;

  const int clicks = app.count(LogKind::Sound, "tap");
  tapCell(app, gap + kSide + 1);
  EXPECT_EQ(app.board(), dealt);
  EXPECT_EQ(app.count(LogKind::Sound, "tap"), clicks + 1);

  Numbers moved = dealt;
  std::swap(moved[gap], moved[gap + 1]);
  tapCell(app, gap + 1);
  EXPECT_EQ(app.board(), moved);
  EXPECT_EQ(app.boardAfter("btnStartOver"), dealt);
  tapCell(app, gap + 1);
  EXPECT_EQ(app.board(), moved);
  EXPECT_NE(app.boardAfter("btnNewGame"), dealt);
}

TEST(SlidingPuzzle, AWinLeavesTheTilesInertAndOnlyTheSecondCopyShowsAnAdAndLeavesToTheLiveMenu) {
  for (const bool second : {false, true}) {
    PuzzleApp app(second ? "sliding-puzzle-2" : "sliding-puzzle");
    EXPECT_EQ(app.look().get("Congratulations").color->a, 0);
    solve(app);
    EXPECT_EQ(app.look().get("Congratulations").color, (Color{0, 0, 0, 1}));
    app.wait(0.9);
    // Taken 0.9 seconds after the win and compared 0.2 seconds later, so the second copy's ad must
    // fall between the two readings.
    const std::size_t adCalls = app.logged(LogKind::Ad).size();
    app.wait(0.2);
    EXPECT_EQ(app.logged(LogKind::Ad).size() > adCalls, second);
    app.closeAd();

    // With the panel out of the way the tap meets the board itself, so an unchanged order is owed
    // to the tiles and not to a cover.
    findNode("WinPanel")->setActive(false);
    tapCell(app, kTiles - 1);
    EXPECT_TRUE(isSolved(app.board()));

    app.press("btnPause");
    app.press("btnMenu");
    app.waitForScene(second ? kMainMenuScene : kMenuScene);
  }
}

}  // namespace
}  // namespace sliding_puzzle
