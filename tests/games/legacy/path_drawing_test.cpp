/*
 * Draws paths by dragging a handle over a grid, once by touch and once by mouse. Positions are
 * given in cells relative to where the handle starts, and the result is read from the pieces
 * switched on in the game's list of path cells. Releasing the handle empties that list and puts
 * the handle back.
 */
#include "games/legacy/path_drawing/path_drawing.h"

#include <gmock/gmock.h>

#include "tests/support/test_app.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> piecesShown() {
  std::vector<std::string> names;
  for (const Ref<Node>& cell : TestRace_GameManager::instance->Paths) {
    for (const Node* piece : cell->children()) {
      if (piece->active()) names.push_back(piece->name);
    }
  }
  return names;
}

TEST(PathDrawing, ThePathGrowsOnlyOntoFreeNeighboursAndIsClearedOnRelease) {
  for (const bool touch : {true, false}) {
    SCOPED_TRACE(touch);
    TestApp app({}, findProgram("path-drawing")->scenes());
    app.touch = touch;
    app.press("btnPlay");
    app.waitFor("Handle");
    const Rect handle = app.look().get("Handle").box;
    // One unit is the handle's size, so cell(1, 0) is the neighbour on the right. The box was
    // taken before any drag and stays the fixed origin.
    const auto cell = [&](float right, float down) { return handle.centre() + Vec2{right, down} * handle.size(); };

    // Starts two cells above and passes over the handle; only a press on the handle itself picks
    // it up.
    app.drag(cell(0, -2), cell(0, 1));
    app.wait(0.1);
    EXPECT_THAT(TestRace_GameManager::instance->Paths, IsEmpty()) << "the handle was not picked up";

    // Picked up at its rim, which reaches beyond the starter.
    app.down(cell(0.48f, 0));
    for (const Vec2& over : {cell(0.7f, 0), cell(1, 0), cell(1, 1)}) app.move(over);
    EXPECT_THAT(piecesShown(), ElementsAre("Right", "RightDown", "Down"));
    // The first two cells are already part of the path, and the last two share no side with its
    // end at (1, 1).
    for (const Vec2& backOrAway : {cell(1, 0), cell(0, 0), cell(2, 0), cell(-1, 1)}) app.move(backOrAway);
    EXPECT_THAT(piecesShown(), ElementsAre("Right", "RightDown", "Down"));

    app.up(cell(0, 1));
    app.wait(0.1);
    EXPECT_THAT(TestRace_GameManager::instance->Paths, IsEmpty());
    EXPECT_EQ(app.look().get("Handle").box, handle);

    app.down(cell(0, 0));
    // The first move stays inside the starting cell and adds nothing. Down, right and up then give
    // a piece for the start, two corners named by the way in and the way out, and the end.
    for (const Vec2& over : {cell(0, 0.3f), cell(0, 1), cell(1, 1), cell(1, 0)}) app.move(over);
    EXPECT_THAT(piecesShown(), ElementsAre("Down", "DownRight", "RightUp", "Up"));
  }
}

}  // namespace
