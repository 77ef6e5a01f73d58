/*
 * Drags the handle along a fixed spiral of cells, then checks the pieces drawn while the finger is
 * down and after it lifts.
 */
#include <stdexcept>

#include "tests/players/player.h"

/// There is no goal, so it draws a spiral and lets go.
void playPathDrawing(Player& player) {
  player.think();
  player.press("btnPlay");
  player.waitFor("Handle");
  player.think();

  const Rect handle = player.look().get("Handle").box;
  Vec2 finger = handle.centre();
  player.down(finger);
  std::size_t steps = 0;
  for (const auto& [direction, cells] :
       {std::pair<Vec2, int>{{-1, 0}, 2}, {{0, -1}, 4}, {{1, 0}, 4}, {{0, 1}, 3}, {{-1, 0}, 2}, {{0, -1}, 1}}) {
    constexpr int kFramesPerCell = 16;
    for (int frame = 0; frame < cells * kFramesPerCell; ++frame) {
      // Sixteen moves of a sixteenth of the handle's size cross one cell, so the handle must be as
      // large as a cell.
      player.move(finger += direction * handle.size() / static_cast<float>(kFramesPerCell));
    }
    steps += cells;
  }
  player.think(2);

  const auto pieces = [&] {
    return player.look()
        .where([](const Seen& seen) { return !seen.sprite.empty() && seen.path.find("Cell/") != std::string::npos; })
        .size();
  };
  // The legs make 2 + 4 + 4 + 3 + 2 + 1 = 16 cells, with one piece expected for each.
  if (pieces() != steps) throw std::runtime_error("the path did not follow the finger");
  player.up(finger);
  if (pieces() != 0) throw std::runtime_error("the path was not cleared");
}
