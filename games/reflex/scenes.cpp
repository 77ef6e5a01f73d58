/*
 * Pairs the name of each reflex game with the function that builds its scene, and hands the list
 * to buildCategoryScene.
 */
#include "games/reflex/scenes.h"

#include "games/reflex/laser_balls/laser_balls.h"
#include "games/reflex/obj_smasher/obj_smasher.h"
#include "games/reflex/quick_thinking/quick_thinking.h"
#include "shell/level_handler.h"

void buildReflexScene(Node& root) {
  buildCategoryScene(root, {{"LaserBalls", laser_balls::build},
                            {"QuickThinking", quick_thinking::build},
                            {"ObjSmasher", obj_smasher::build}});
}
