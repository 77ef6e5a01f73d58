/*
 * Tells whether the two topmost cards bear the same picture, once for practice and eight times for
 * points.
 */
#include "tests/players/legacy/moves.h"

using namespace legacy_moves;

void legacy_moves::judgeCards(Player& player, bool truly) {
  player.think(1.5);
  player.closeAd();
  const std::vector<Seen> shapes =
      player.look().where([](const Seen& seen) { return !seen.sprite.empty() && seen.name == "Shape"; });
  // The two that lie on top.
  const bool same = shapes.at(shapes.size() - 2).sprite == shapes.back().sprite;
  // When truly is false the choice flips, so a matching pair gets "btnNo" and one function gives
  // right and wrong answers.
  player.press(same == truly ? "btnYes" : "btnNo");
}

void playShapeJudgement(Player& player) {
  constexpr int kPairs = 8;
  enter(player);
  judgeCards(player);  // For practice.
  for (int pair = 1; pair <= kPairs; ++pair) {
    judgeCards(player);
    expectNumber(player, "ScoreText", 100 * pair);
  }
  player.waitFor("Practice/btnYes", 1);
}
