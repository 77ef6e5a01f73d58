#include <set>

#include "tests/players/players.h"

namespace {

bool isFish(const Seen& seen) {
  return seen.path.find("FishingArea/") != std::string::npos && seen.name.starts_with("Fish");
}

/// Follows each fish with the eyes, and feeds those that are hungry and not behind another. Returns how many.
int feedPond(Player& player) {
  std::set<std::string> fed;
  player.waitFor("Ration");
  while (player.look().shows("Ration")) {
    player.think();
    const View view = player.look();
    const auto food = view.find("Food");
    const auto hungry =
        view.where([&](const Seen& seen) { return isFish(seen) && seen.tappable && !fed.contains(seen.name); });
    if (!food || food->fill < 1 || hungry.empty()) continue;

    player.tap(hungry.front().centre());
    if (player.look().get("Food").box == food->box) continue;  // Another fish swam in between.
    fed.insert(hungry.front().name);
    player.waitFor(hungry.front().name + "/imgTick");
  }
  return static_cast<int>(fed.size());
}

}  // namespace

Outcome playFishFeed(Player& player) {
  int fed = 0;
  for (int pond = 1; pond <= 5; ++pond) fed += feedPond(player);
  return {fed, 500 * fed};
}
