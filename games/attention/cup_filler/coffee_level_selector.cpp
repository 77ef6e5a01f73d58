/*
 * Runs the level select on the unlock flags in prefs(), where level 1 counts as open whatever is
 * stored. One component marks the highest open level and loads the chosen one; the other opens its
 * own level's button.
 */
#include "games/attention/cup_filler/coffee_level_selector.h"

#include "localization/texts.h"
#include "shell/routing_keys.h"

using namespace cup_filler;

namespace {

std::string keyOf(int number) { return kUnlockPrefix + std::to_string(number); }

bool isOpen(int number) { return number == 1 || prefs().getInt(keyOf(number)) == 1; }

}  // namespace

void CoffeeLevelSelector::onStart() {
  setTimeScale(1);
  // Searches from the top, so a gap among the open levels does not matter. Level 1 is open, which
  // ends the loop.
  int highest = kLevelCount;
  while (!isOpen(highest)) --highest;
  btn[highest - 1]->child("Current").setActive(true);
  txtDet->text = highest == kLevelCount
                     ? " "
                     : withNumber(texts().Serve_000_orders_to_unlock_a_harder_level, level(highest).orders);
}

void CoffeeLevelSelector::btnLevelSelect(const std::string& SceneName) {
  // Stored before the load because startRound() takes its LevelID from this key.
  prefs().setInt(kChosenLevelKey, std::stoi(SceneName.substr(SceneName.find_first_not_of(kLevelScenePrefix))));
  scenes().load(SceneName);
}

void CoffeeLevelSelector::btnBack() { returnToCard("CupFiller", "Attention"); }

void btnManager::onStart() {
  for (const Ref<Text>& text : txts) text->text = node().name;
  prefs().setInt(keyOf(1), 1);
  if (!isOpen(std::stoi(node().name))) return;
  node().child("Opened").setActive(true);
  node().get<Button>().setEnabled(true);
}
