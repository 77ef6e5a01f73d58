/*
 * Finds the switch that most urgently needs turning and taps it after a reaction time, until the
 * timer is gone. For each look at the screen a new Signaller walks the track from the tunnel by
 * recursion, handing the next train onwards and the colours of the stations beyond back. Comparing
 * the two at a switch shows whether the laid way is wrong.
 */
#include <algorithm>

#include "tests/players/attention/levels.h"

namespace {

constexpr float kSquare = 192;
constexpr std::pair<const char*, Vec2> kSides[] = {
    {"_up", {0, -kSquare}}, {"_down", {0, kSquare}}, {"_left", {-kSquare, 0}}, {"_right", {kSquare, 0}}};

std::string colourOf(const Seen& seen) { return seen.sprite.substr(seen.sprite.rfind('_') + 1); }

// The pointer goes into the given vector, which has to outlive it.
const Seen* inSquare(const std::vector<Seen>& things, Vec2 square) {
  const Rect area = Rect::around(square, Vec2(kSquare));
  const auto found = std::ranges::find_if(things, [&](const Seen& seen) { return area.contains(seen.centre()); });
  return found == things.end() ? nullptr : &*found;
}

/// Follows the track by eye, from the tunnel to every station.
class Signaller {
 public:
  explicit Signaller(const View& view)
      : tracks_(view.all("Track")),
        switches_(view.all("Disc")),
        stations_(view.all("Station")),
        trains_(view.all("Engine")) {
    follow(inSquare(tracks_, view.get("Tunnel").centre())->centre(), {0, kSquare}, nullptr);
  }

  /// Of the switches that would send their next train wrong, the one that its train is nearest to.
  std::optional<Vec2> wrongSwitch;

 private:
  // The name of a track's sprite tells the sides it opens to; the step has to equal one in kSides.
  bool leads(Vec2 square, Vec2 step) const {
    const Seen* track = inSquare(tracks_, square);
    const auto side = std::ranges::find(kSides, step, &std::pair<const char*, Vec2>::second);
    return track && track->sprite.find(side->first) != std::string::npos;
  }

  /// Returns the colours of the stations that lie beyond. `coming` is the train that gets here next.
  std::string follow(Vec2 square, Vec2 heading, const Seen* coming) {
    // Stations end the recursion, so the track must not run in a circle.
    if (const Seen* station = inSquare(stations_, square)) return colourOf(*station);
    const bool isSwitch = inSquare(switches_, square) != nullptr;
    const Seen* here = inSquare(trains_, square);
    std::string colours;
    bool wanted = false;
    for (const auto& [name, step] : kSides) {
      // The branch that a switch is not set to is known by the neighbouring track that leads back
      // here.
      const bool laid = leads(square, step);
      if (step == -heading || !(laid || (isSwitch && leads(square + step, -step)))) continue;
      // Past a switch, only the way that is laid will see the train.
      const std::string beyond = follow(square + step, step, !laid ? nullptr : here ? here : coming);
      if (laid) wanted = coming && beyond.find(colourOf(*coming)) != std::string::npos;
      colours += beyond;
    }
    // With a blue train coming, red laid and blue on the other branch, the switch is wrong. While
    // a train stands on it, it is left alone.
    if (isSwitch && !here && coming && !wanted && colours.find(colourOf(*coming)) != std::string::npos)
      note(square, *coming);
    return colours;
  }

  void note(Vec2 square, const Seen& train) {
    if (const float gap = distance(square, train.centre()); !wrongSwitch || gap < nearest_) {
      wrongSwitch = square;
      nearest_ = gap;
    }
  }

  std::vector<Seen> tracks_, switches_, stations_, trains_;
  float nearest_ = 0;
};

}  // namespace

Outcome playRailway(Player& player, double reaction) {
  const auto chimes = [&] { return std::ranges::count(player.logged(LogKind::Sound), "correct_answer"); };
  // The log may hold chimes from before, so only the increase counts.
  const auto before = chimes();
  player.waitFor("Tunnel");
  for (View view = player.look(); view.shows("TimerText"); view = player.look()) {
    const auto wrong = Signaller(view).wrongSwitch;
    player.think(wrong ? reaction : reaction / 4);
    // The view is older by the reaction time, so whether a switch can be tapped is asked afresh.
    if (wrong && player.look().canTap("Switch")) player.tap(*wrong);
  }
  const auto trains = static_cast<int>(chimes() - before);
  return {trains, 700 * trains};
}

Outcome playTrainColors(Player& player) {
  player.press("TrainLevel1");
  return playRailway(player, 0.5);
}
