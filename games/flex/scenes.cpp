/*
 * Gives the category's scene builder a table that pairs a game's name with the function that
 * builds it.
 */
#include "games/flex/scenes.h"

#include "games/flex/brain_color_match/brain_color_match.h"
#include "games/flex/brain_direction_flow/brain_direction_flow.h"
#include "games/flex/brain_fruits/brain_fruits.h"
#include "games/flex/brain_shift/brain_shift.h"
#include "shell/level_handler.h"

void buildFlexScene(Node& root) {
  // The names for shift, direction flow and fruits equal `game` in their rules.
  buildCategoryScene(root, {{"BrainShift", brain_shift::build},
                            {"BrainColorMatch", brain_color_match::build},
                            {"BrainDirectionFlow", brain_direction_flow::build},
                            {"BrainFruits", brain_fruits::build}});
}
