/*
 * Holds moves that the older projects' players share: getting in, checking a number on the screen
 * and waiting for a scene change.
 */
#include "tests/players/legacy/moves.h"

namespace legacy_moves {

void enter(Player& player) {
  player.frame();
  if (player.look().canTap("btnPlay")) {
    player.think(1);
    player.tap("btnPlay");
    waitForLoad(player);
  }
  for (const char* close : {"btnClose", "btnSkip"}) {
    if (!player.look().canTap(close)) continue;
    player.think(3);
    player.tap(close);
  }
}

void expectNumber(Player& player, std::string_view label, int number) {
  const std::string text = std::to_string(number);
  player.waitUntil([&] { return player.look().text(label) == text; }, std::string(label) + " to show " + text, 1);
}

void waitForLoad(Player& player, double seconds) {
  // The count is taken before the wait, so only a load that comes after this line can end it.
  const int loads = scenes().loads();
  player.waitUntil([&] { return !player.closeAd() && scenes().loads() > loads; }, "the next scene", seconds);
}

}  // namespace legacy_moves
