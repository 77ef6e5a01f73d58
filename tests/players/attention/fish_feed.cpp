#include <algorithm>
#include <limits>
#include <stdexcept>

#include "tests/players/crowding.h"
#include "tests/players/players.h"

namespace {

/// How often the eye takes in the whole pond.
constexpr double kGlance = 0.1;
/// A fish that seems to have turned must be this much nearer than one that goes on as it went.
constexpr float kTurnDoubt = 60;
/// Where another fish is nearer than this, a tap might feed the wrong one.
constexpr float kElbowRoom = 150;
/// A fish with more than this share of it behind another cannot be made out.
constexpr float kHiddenShare = 0.5f;
/// From seeing the food ready, or the fish fed, to the tap.
constexpr double kReach = 0.5;
/// A tick or a cross floats this far above the fish that it is about.
constexpr float kMarkAbove = 50;

struct Sighting {
  Vec2 at;
  bool right = false;  ///< It faces right.
};

/// One fish as the eye follows it: they all look alike, so where it is, how it moves and where it faces are all that
/// tell it from the others.
struct Followed {
  Vec2 at;
  Vec2 velocity{0, 0};
  bool right = false;
  bool fed = false;

  Vec2 expected(const Sighting& seen, double seconds) const {
    const Vec2 going = seen.right == right ? velocity : Vec2{-velocity.x, velocity.y};
    return at + going * static_cast<float>(seconds);
  }
};

/// The fish that can be made out: one that lies mostly behind another is lost to the eye until it comes out again.
std::vector<Sighting> sightingsIn(const View& view) {
  const std::vector<Seen> seen = fishIn(view);
  std::vector<Sighting> fish;
  for (auto one = seen.begin(); one != seen.end(); ++one) {
    const auto covers = [&](const Seen& above) {
      return areaOf(one->box.overlap(above.box)) > areaOf(one->box) * kHiddenShare;
    };
    if (std::none_of(one + 1, seen.end(), covers)) fish.push_back({one->centre(), one->sprite.ends_with("right")});
  }
  return fish;
}

/// Watches the pond and keeps track of every fish, from one glance to the next.
class Eye {
 public:
  /// One fish for each ration.
  Eye(Player& player, std::size_t school) : player_(player), school_(school) {}

  std::vector<Followed> fish;

  void glance() {
    player_.wait(kGlance);
    const std::vector<Sighting> seen = sightingsIn(player_.look());
    if (fish.empty()) {
      // Only once each can be made out; until then they are counted again.
      if (seen.size() == school_) {
        for (const Sighting& one : seen) fish.push_back({one.at, {0, 0}, one.right});
      }
      return;
    }
    // Pairs the fish with what is seen now, the likeliest first.
    struct Pair {
      float doubt;
      std::size_t followed, sighting;
    };
    std::vector<Pair> pairs;
    for (std::size_t f = 0; f < fish.size(); ++f) {
      for (std::size_t s = 0; s < seen.size(); ++s) {
        const float turn = seen[s].right == fish[f].right ? 0 : kTurnDoubt;
        pairs.push_back({distance(fish[f].expected(seen[s], kGlance), seen[s].at) + turn, f, s});
      }
    }
    std::ranges::sort(pairs, {}, &Pair::doubt);
    std::vector<bool> placed(fish.size()), used(seen.size());
    std::vector<Vec2> was;
    for (Followed& one : fish) {
      was.push_back(one.at);
      one.at += one.velocity * static_cast<float>(kGlance);  // So it goes on where it cannot be made out.
    }
    for (const Pair& pair : pairs) {
      if (placed[pair.followed] || used[pair.sighting]) continue;
      placed[pair.followed] = used[pair.sighting] = true;
      Followed& one = fish[pair.followed];
      const Sighting& now = seen[pair.sighting];
      const Vec2 velocity = now.right == one.right ? one.velocity : Vec2{-one.velocity.x, one.velocity.y};
      one.velocity = (velocity + (now.at - was[pair.followed]) / static_cast<float>(kGlance)) / 2.0f;
      one.at = now.at;
      one.right = now.right;
    }
  }

  void watchUntil(const std::function<bool(const View&)>& condition, std::string_view what, double seconds = 20) {
    for (double watched = 0; !condition(player_.look()); watched += kGlance) {
      if (watched > seconds) throw std::runtime_error("no " + std::string(what));
      glance();
    }
  }
  void watch(double seconds) {
    for (double watched = 0; watched < seconds; watched += kGlance) glance();
  }

  /// The hungry fish that is farthest from all others, if it is far enough for a tap to reach only it.
  Followed* clearHungryFish() {
    Followed* best = nullptr;
    float bestRoom = kElbowRoom;
    for (Followed& one : fish) {
      if (one.fed) continue;
      float room = std::numeric_limits<float>::max();
      for (const Followed& other : fish) {
        if (&other != &one) room = std::min(room, distance(one.at, other.at));
      }
      if (room > bestRoom) best = &one, bestRoom = room;
    }
    return best;
  }

  /// The fish under a mark.
  Followed& markedFish(const Seen& mark) {
    const Vec2 under = mark.centre() + Vec2{0, kMarkAbove};
    return *std::ranges::min_element(fish, {}, [&](const Followed& one) { return distance(one.at, under); });
  }

 private:
  Player& player_;
  std::size_t school_;
};

bool foodIsReady(const View& view) {
  const auto food = view.find("Food");
  return food && food->fill >= 1;
}

/// Follows each fish with the eyes, and feeds those that are hungry and clear of the others. Returns how many were fed.
int feedPond(Player& player) {
  player.waitFor("Ration");
  Eye eye(player, player.look().all("Ration").size());
  eye.watchUntil([&](const View&) { return !eye.fish.empty(); }, "every fish");
  int fed = 0;
  while (player.look().shows("Ration")) {
    eye.watchUntil(foodIsReady, "food");
    eye.watch(kReach);
    Followed* hungry = nullptr;
    eye.watchUntil([&](const View&) { return (hungry = eye.clearHungryFish()) != nullptr; }, "a fish in the clear");
    const Rect food = player.look().get("Food").box;
    player.tap(hungry->at);
    eye.watch(kReach / 2);
    if (const auto still = player.look().find("Food"); still && still->box == food) continue;  // It swam on.

    const auto marked = [](const View& view) { return view.shows("imgTick") || view.shows("imgCross"); };
    eye.watchUntil(marked, "a mark");
    const View view = player.look();
    const bool firstHelping = view.shows("imgTick");
    eye.markedFish(view.get(firstHelping ? "imgTick" : "imgCross")).fed = true;
    fed += firstHelping ? 1 : 0;
  }
  return fed;
}

}  // namespace

Outcome playFishFeed(Player& player) {
  int fed = 0;
  for (int pond = 1; pond <= 5; ++pond) fed += feedPond(player);
  return {fed, 500 * fed};
}
