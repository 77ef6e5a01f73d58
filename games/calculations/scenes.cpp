/*
 * Lists the three calculation games for the category scene, each name with the function that
 * builds its game.
 */
#include "games/calculations/scenes.h"

#include "games/calculations/math_billing/math_billing.h"
#include "games/calculations/math_mcq/math_mcq.h"
#include "games/calculations/math_true_false/math_true_false.h"
#include "shell/level_handler.h"

void buildCalculationsScene(Node& root) {
  // Each name is the same as the `.game` that its manager passes on.
  buildCategoryScene(
      root,
      {{"MathTrueFalse", math_true_false::build}, {"MathMCQ", math_mcq::build}, {"MathBilling", math_billing::build}});
}
