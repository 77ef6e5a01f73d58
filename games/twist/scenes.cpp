/*
 * Pairs the names of three games with the functions that build them, and leaves the rest of the
 * category scene to buildCategoryScene().
 */
#include "games/twist/scenes.h"

#include "games/twist/card_master/card_master.h"
#include "games/twist/number_sequence/number_sequence.h"
#include "games/twist/twist_holes/twist_holes.h"
#include "shell/level_handler.h"

void buildTwistScene(Node& root) {
  buildCategoryScene(root, {{"NumberSequence", number_sequence::build},
                            {"TwistHoles", twist_holes::build},
                            {"CardMaster", card_master::build}});
}
