#include <algorithm>

#include "tests/players/speed/moves.h"

namespace {

/// Where a thing on an open side comes to lie on side 0: mirrored in the hinge between the two.
Vec2 folded(const View& view, const Seen& thing) {
  const Vec2 base = view.get("Side0/Frame/Shell").centre();
  const Vec2 side = view.get(thing.path.substr(0, thing.path.rfind('/')) + "/Frame/Shell").centre();
  Vec2 place = thing.centre();
  for (const int axis : {0, 1}) {
    if (std::abs(side[axis] - base[axis]) > 1) place[axis] = side[axis] + base[axis] - place[axis];
  }
  return place;
}

}  // namespace

std::optional<Vec2> speed_moves::cellToPack(const View& view, bool overlapping) {
  const auto cells = view.where([](const Seen& seen) { return seen.name.starts_with("Cell"); });
  for (const Seen& button : cells) {
    const bool meets = std::ranges::any_of(cells, [&](const Seen& item) {
      return !item.sprite.empty() && distance(folded(view, item), folded(view, button)) < 20;
    });
    if (button.tappable && meets == overlapping) return button.centre();
  }
  return std::nullopt;
}

// There is no clock, so after a good run the player ends the round with an overlap.
Outcome playSpeedPack(Player& player) {
  constexpr int kGoodRun = 20;
  for (int packs = 0;; ++packs) {
    player.waitFor("Selective/Frame/Inside/Lining");
    player.think(1.5);
    const View view = player.look();
    const auto overlap = packs >= kGoodRun ? speed_moves::cellToPack(view, true) : std::nullopt;
    player.tap(overlap ? *overlap : speed_moves::cellToPack(view, false).value());
    if (overlap) return {packs, 100 * packs};
    player.think(1);
  }
}
