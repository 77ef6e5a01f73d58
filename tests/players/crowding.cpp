/*
 * Measures how often fish crowd each other, by looking at a running game at a fixed interval and
 * testing the fish in pairs. The pond and the older levels differ in their setup and in the test
 * they hand over, but share one sampling loop.
 */
#include "tests/players/crowding.h"

#include <string>

#include "engine/engine.h"
#include "tests/players/legacy/moves.h"
#include "tests/players/players.h"

namespace {

constexpr double kLookSeconds = 0.1;
constexpr std::string_view kFishPicture = "games/fish_feed/fish";

}  // namespace

// An empty box counts as 0 without multiplying its sides, since two negative sides would give a
// positive area.
float areaOf(const Rect& box) { return box.empty() ? 0 : box.size().x * box.size().y; }

bool shareAQuarter(const Rect& a, const Rect& b) { return areaOf(a.overlap(b)) > std::min(areaOf(a), areaOf(b)) / 4; }

std::vector<Seen> fishIn(const View& view) {
  return view.where([](const Seen& seen) { return seen.sprite.starts_with(kFishPicture); });
}

Crowding watchCrowding(Player& player, double seconds, const TooClose& tooClose) {
  Crowding crowding;
  // Half a look of slack absorbs the rounding in the summed tenths, so 1 second gives 10 looks and
  // not 11.
  for (double watched = 0; watched < seconds - kLookSeconds / 2; watched += kLookSeconds) {
    player.wait(kLookSeconds);
    const std::vector<Seen> fish = fishIn(player.look());
    bool crowded = false;
    // One close pair settles a look: both loops stop at it, and the look adds at most 1 to the
    // crowded count.
    for (std::size_t one = 0; one < fish.size() && !crowded; ++one) {
      for (std::size_t other = one + 1; other < fish.size() && !crowded; ++other) {
        crowded = tooClose(fish[one].box, fish[other].box);
      }
    }
    ++crowding.looks;
    crowding.crowded += crowded ? 1 : 0;
  }
  return crowding;
}

Crowding pondCrowding(std::uint64_t seed, int fish, double seconds) {
  Player player({.seed = seed, .interstitials = false});
  prefs().setInt("Pond", 1);
  prefs().setInt("Fishs", fish);
  player.load("FishFeeding");
  player.waitFor("Ration");
  return watchCrowding(player, seconds, shareAQuarter);
}

Crowding olderLevelCrowding(std::uint64_t seed, int level, float gap) {
  // The clock of each level, which the tip holds until it is closed.
  static constexpr std::array kClock{16.0, 26.0, 36.0, 41.0};
  Player player({.seed = seed, .interstitials = false}, findProgram("feed-the-fish")->scenes());
  legacy_moves::enter(player);
  if (level > 1) player.load("Level0" + std::to_string(level));
  // Levels count from 1, so level 3 is watched for 36 seconds; a level outside 1 to 4 makes at()
  // throw.
  return watchCrowding(player, kClock.at(level - 1),
                       [gap](const Rect& a, const Rect& b) { return distance(a.centre(), b.centre()) < gap; });
}

int fishFedInAGame(std::uint64_t seed) {
  Player player({.seed = seed, .interstitials = false});
  for (const char* key : {"FishScore", "CorrectFishs"}) prefs().setInt(key, 0);
  prefs().setInt("Pond", 1);
  prefs().setInt("Fishs", 3);
  player.load("FishFeeding");
  const auto entry = std::ranges::find(gamePlayers(), std::string_view("FishFeed"), &GamePlayer::game);
  return entry->play(player).quantity;
}
