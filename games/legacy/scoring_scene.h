#pragma once

#include "games/legacy/level_scene.h"
#include "games/legacy/pick_once.h"
#include "games/legacy/scored_level.h"

// The parts of a level scene that show how the player is doing.
namespace legacy {

/// Gives the manager its score pill and its pause panel. Returns its ways out, for other panels.
WaysOut addScoreAndPause(LevelScene& scene, ScoredLevel& game);

void addLevelPill(LevelScene& scene, int number, int levels);

/// "Tick" or "Cross": inactive, and heard whenever it is shown. It is drawn `offset` away from its node.
Node& answerMark(Node& parent, widgets::Mark kind, Vec2 offset, float size);

/// Gives the judge its two marks, drawn clear of the finger, and its "Correct" pill.
void addMarksAndCount(LevelScene& scene, PickJudge& judge);

}  // namespace legacy
