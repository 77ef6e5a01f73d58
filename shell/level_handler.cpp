/*
 * Runs a category scene: the builder puts each game under a switched-off root and lists the roots
 * in order, and at start the handler switches on the one that the stored number picks.
 */
#include "shell/level_handler.h"

#include "engine/scene/preferences.h"
#include "shell/routing_keys.h"

namespace {

void switchOn(const std::vector<Ref<Node>>& entries, int number) {
  // Number 2 takes entries[1]; 0, or a number past the end, switches nothing on.
  if (number >= 1 && number <= std::ssize(entries)) entries[number - 1]->setActive(true);
}

}  // namespace

void LevelHandler::onStart() { switchOn(_sublevels, prefs().getInt(kSubLevelKey)); }

void LevelHandler::EnablePinLevel(int pinLevel) {
  for (const Ref<Node>& level : _pinBallLevels) level->setActive(false);
  switchOn(_pinBallLevels, pinLevel);
}

void buildCategoryScene(Node& root, const std::vector<SubLevel>& games) {
  auto& host = root.addChild("LevelHandler").add<LevelHandler>();
  for (const SubLevel& game : games) {
    Node& gameRoot = root.addChild(game.name);
    gameRoot.setActive(false);
    game.build(gameRoot);
    host._sublevels.emplace_back(gameRoot);
  }
}
