#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "games/memory/mirror_ball/mirror_ball.h"

namespace mirror_ball {
namespace {

constexpr float kNextTrialWait = 2;

bool runIsOver() { return prefs().getInt(kTrialKey) > kTrials; }

}  // namespace

void translate::onTriggerExit(Collider& other) {
  if (other.node().tag == kCellTag) instantiate(game->effectballprefab, other.node());
}

void translate::onCollisionEnter(const Collision& collision) {
  Node& other = collision.other.node();
  other.tag == kRisingTag || other.tag == kFallingTag ? reflect(other, collision.normal) : leaveAt(other);
}

// A contact is noticed a little early or late. So that this never adds up, the ball goes on from the very middle of
// the mirror, and exactly along its row or column; its speed is a whole number.
void translate::reflect(Node& mirror, Vec2 normal) {
  vec = glm::round(glm::reflect(vec, normal));
  node().setPosition(mirror.position());
  mirror.get<Animator>().play("hit");
}

void translate::leaveAt(Node& exit) {
  vec = {0, 0};
  node().get<Image>().setEnabled(false);

  const bool right = exit.name == kPickedName;
  game->playSound(right ? &SoundManager::CorrectAnsSound : &SoundManager::WrongAnsSound);
  instantiate(right ? game->tickprefabs : game->crossprefabs, game->picked());
  if (right) {
    prefs().setInt(kAddKey, 1);
    prefs().addInt(kProgressKey, 1);
  } else if (prefs().getInt(kProgressKey) > 0) {
    prefs().addInt(kProgressKey, -1);
  }
  prefs().setInt(kLevelKey, levelAt(prefs().getInt(kProgressKey)));

  if (!runIsOver()) game->clearTableIn(kNextTrialWait);
  callLater(&translate::load_level_fun, kNextTrialWait);
}

void translate::load_level_fun() {
  if (runIsOver()) return game->score_panel_active();
  const int scene = sceneOf(prefs().getInt(kLevelKey));
  prefs().setInt(kSceneKey, scene);
  scenes().load(scene);
}

}  // namespace mirror_ball
