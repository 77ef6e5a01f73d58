/*
 * Draws two colour words and shows them, one for its meaning and one for its ink.
 */
#include "games/flex/brain_color_match/brain_color_match.h"

namespace brain_color_match {

Pair drawPair(Random& random) {
  // Three separate draws, so meaning and ink agree about one time in five, and the decoy may match
  // either.
  return {.ColorTextID = random.index(ColorText),
          .ColorArrayID = random.index(ColorText),
          .decoy = random.index(ColorText)};
}

}  // namespace brain_color_match

void GameManager_BrainColorMatch::_genColor() {
  pair_ = brain_color_match::drawPair(rng());
  txtMeaning->text = brain_color_match::ColorText[pair_.ColorTextID];
  txtColor->color = ColorsArray[pair_.ColorArrayID];
  txtColor->text = brain_color_match::ColorText[pair_.decoy];
}
