/*
 * Pokes at the app with random acts, and can find the way back to a menu from wherever that led.
 * Points, acts and waits are drawn from the random source passed in, while the way back follows a
 * fixed order of buttons.
 */
#include "tests/players/monkey.h"

#include "shell/routing_keys.h"

namespace {

constexpr double kLongestWayBack = 60;

// The range reaches past the stage on all sides, furthest below, so some points miss it
// altogether.
Vec2 anywhere(Random& random) { return {random.real(-20, kStageWidth + 20), random.real(-20, kStageHeight + 140)}; }

/// Mostly something that takes taps, or the monkey would seldom get anywhere.
Vec2 target(Player& player, Random& random) {
  const std::vector<Seen> tappable = player.look().where(&Seen::tappable);
  // The test for an empty list comes first, so pick() is not called without something to pick
  // from.
  return tappable.empty() || random.whole(0, 4) == 0 ? anywhere(random) : random.pick(tappable).centre();
}

}  // namespace

void monkeyAct(Player& player, Random& random) {
  const Vec2 point = target(player, random);
  const int act = random.whole(0, 99);
  player.touch = random.whole(0, 3) > 0;
  if (act < 50) {
    player.tap(point);
  } else if (act < 65) {
    player.tap(point);
    player.tap(point);
  } else if (act < 80) {
    player.drag(point, anywhere(random), random.real(0.02f, 0.5f));
  } else if (act < 83) {
    player.hold(point, 0.7);
  } else if (act < 86) {
    player.key(Key::Escape);
  } else if (act < 88) {
    // The back key comes while the pointer is still down, and the release may then land somewhere
    // else.
    player.down(point);
    player.key(Key::Escape);
    player.up(anywhere(random));
  } else if (act < 96) {
    player.wait(random.real(0, 4));
  } else if (player.look().canTap("btnResume")) {
    player.tap("btnResume");
  }
  player.wait(random.real(0, 0.3f));
}

bool isAtMenu(Player& player) { return player.scene() == kMainMenuScene || player.look().canTap("btnPlay"); }

void findWayBack(Player& player) {
  player.waitUntil(
      [&] {
        if (player.closeAd()) return false;
        if (isAtMenu(player)) return true;
        const View view = player.look();
        // The first of these that can be tapped wins, so "btnMenu" goes before "btnNo"; after one
        // tap the screen is read afresh.
        for (const char* exit :
             {"btnMenu", "btnMoreGames", "btnQuit", "btnBack", "btnPause", "btnSkip", "btnClose", "btnNo"}) {
          if (!view.canTap(exit)) continue;
          player.tap(exit);
          break;
        }
        player.think();
        return false;
      },
      "a way back to the menu", kLongestWayBack);
}
