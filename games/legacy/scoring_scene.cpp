/*
 * Builds the score, pause panel, level pill and answer marks of a level, and sets the manager's
 * and the judge's references to the parts they work with.
 */
#include "games/legacy/scoring_scene.h"

#include <fmt/core.h>

using namespace widgets;

namespace legacy {

WaysOut addScoreAndPause(LevelScene& scene, ScoredLevel& game) {
  game.scoretxt = scene.pill("ScoreText", "Score");
  pulseOnChange(game.scoretxt->node());
  // The pause panel and the caller's other panels share these two actions.
  WaysOut ways{action(game, &ScoredLevel::Restart), action(game, &ScoredLevel::Main1)};
  game.PausePanel = pausePanel(scene, action(game, &ScoredLevel::Paused), action(game, &ScoredLevel::Resume), ways);
  return ways;
}

void addLevelPill(LevelScene& scene, int number, int levels) {
  scene.pill("LevelText", "Level", fmt::format("{} of {}", number, levels));
}

Node& answerMark(Node& parent, Mark kind, Vec2 offset, float size) {
  Node& node = group(parent, kind == Mark::Right ? "Tick" : "Cross");
  // Made inactive before the sound is added, so that `playOnEnable` has nothing to set off until
  // the mark is first shown.
  node.setActive(false);
  node.sortingOrder = theme::kMarkOrder;
  // A wrong answer may stop the time.
  mark(node, "Mark", kind, offset, size).get<Animator>().unscaled = true;
  auto& source = node.add<AudioSource>();
  source.clip = kind == Mark::Right ? "pop" : "wrong_answer";
  source.playOnEnable = true;
  return node;
}

void addMarksAndCount(LevelScene& scene, PickJudge& judge) {
  constexpr Vec2 kBesideFinger{60, 120};
  constexpr float kSize = 150;
  judge.Tick = answerMark(scene.canvas, Mark::Right, kBesideFinger, kSize);
  judge.Wrong = answerMark(scene.canvas, Mark::Wrong, kBesideFinger, kSize);
  judge.correctanswertxt = scene.pill("CorrectText", "Correct");
}

}  // namespace legacy
