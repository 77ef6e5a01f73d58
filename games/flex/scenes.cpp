#include "games/flex/scenes.h"

#include "games/flex/brain_shift/brain_shift.h"
#include "shell/level_handler.h"

void buildFlexScene(Node& root) { buildCategoryScene(root, {{"BrainShift", brain_shift::build}}); }
