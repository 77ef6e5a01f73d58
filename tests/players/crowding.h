#pragma once

#include <functional>

#include "tests/players/player.h"

/// How often look-alike fish lie too close to be told apart by eye. Both fish games draw theirs with the same pictures.
struct Crowding {
  int looks = 0;
  int crowded = 0;  ///< Looks in which some two of them were too close.

  double share() const { return looks == 0 ? 0 : static_cast<double>(crowded) / looks; }
  Crowding& operator+=(const Crowding& other) {
    looks += other.looks;
    crowded += other.crowded;
    return *this;
  }
};

using TooClose = std::function<bool(const Rect&, const Rect&)>;

/// The two share more than a quarter of the smaller of them.
bool shareAQuarter(const Rect& a, const Rect& b);
/// The fish in one look, in drawing order.
std::vector<Seen> fishIn(const View& view);
float areaOf(const Rect& box);

/// Looks every tenth of a second for that long, and counts the looks in which some two fish were too close.
Crowding watchCrowding(Player& player, double seconds, const TooClose& tooClose);

/// A FishFeed pond of that many fish, from the moment that it is set up.
Crowding pondCrowding(std::uint64_t seed, int fish, double seconds);
/// A level of the older feed-the-fish program, for as long as its clock runs; the fish count as too close when their
/// centres are nearer than `gap`.
Crowding olderLevelCrowding(std::uint64_t seed, int level, float gap);

/// Fish fed in a whole FishFeed game, from its first pond of three, by the game's player, who follows them by eye.
int fishFedInAGame(std::uint64_t seed);
