/*
 * Pairs the names of the older programs with the functions that play them, so that they can be run
 * from one list. Some programs come in two versions that share a player, such as "sliding-puzzle"
 * and "sliding-puzzle-2".
 */
#include "tests/players/players.h"

Play playAscendingNumbers;
void playRemindMatrix(Player& player);
void playFeedTheFish(Player& player);
void playDivideTheFish(Player& player);
void playShapeJudgement(Player& player);
void playBeachCharm(Player& player);
void playPathDrawing(Player& player);
void playSlidingPuzzle(Player& player);
void playNumericalRain(Player& player);

const std::vector<OlderPlayer>& olderPlayers() {
  // Built at the first call and then kept, so the returned reference stays good for later callers.
  static const std::vector<OlderPlayer> kPlayers{
      {"ascending-numbers",
       [](Player& player) {
         // This entry has to run on to the final panel, so it needs a wrapper where the others
         // name a function.
         playAscendingNumbers(player);
         player.waitForFinalPanel();
         player.think();
       }},
      {"remind-matrix", playRemindMatrix},
      {"remind-matrix-2", playRemindMatrix},
      {"feed-the-fish", playFeedTheFish},
      {"divide-the-fish", playDivideTheFish},
      {"shape-judgement", playShapeJudgement},
      {"beach-charm", playBeachCharm},
      {"path-drawing", playPathDrawing},
      {"sliding-puzzle", playSlidingPuzzle},
      {"sliding-puzzle-2", playSlidingPuzzle},
      {"numerical-rain", playNumericalRain},
      {"numerical-rain-2", playNumericalRain},
  };
  return kPlayers;
}
