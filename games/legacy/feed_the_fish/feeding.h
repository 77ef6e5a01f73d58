#pragma once

#include <array>

#include "games/legacy/pick_once.h"

namespace feed_the_fish {

inline constexpr int kFish = 6;
inline constexpr const char* kNotFishTag = "NotFish";

/// "Fish1" for place 0.
inline std::string fishTag(int place) { return "Fish" + std::to_string(place + 1); }

}  // namespace feed_the_fish

/// Turns a tap on a fish into a feed, and flies the pellet there and back.
class TestTouchController : public Component {
 public:
  using Flags = std::array<bool, feed_the_fish::kFish>;

  static inline ClassWide<Flags> fish{Flags{}};     ///< Just fed, and not counted yet.
  static inline ClassWide<Flags> fishget{Flags{}};  ///< The pellet is on its way there.

  Ref<Animator> Gun;
  int feedscore = 0;
  Ref<Text> feedtxt;
  float speed = 0;                   ///< Of the pellet towards a fish, in world units a second.
  float speed1 = 0;                  ///< And back.
  std::vector<Ref<Node>> feedpoint;  ///< The first is the pellet.
  std::array<Ref<Node>, feed_the_fish::kFish> Fishes;
  Ref<Node> starttarget;

  /// Each frame of a flight schedules one: the first ends the flight, and the others bring the pellet home.
  void Delayfish();

  void onStart() override;
  void onFrame() override;

 private:
  void tap(const std::string& tag);
  void fly(bool outwards, const Node& target, float unitsPerSecond);
};

/// Counts each fish's feeds, and ends the game at a second one.
class FishClickSave : public legacy::PickJudge {
 public:
  static inline ClassWide<int> correctint{0};

  Ref<Node> completepanel;
  std::array<int, feed_the_fish::kFish> fish{};

  /// The place of the first fish that was fed twice.
  std::optional<int> fedTwice() const;
  void OnCall();

  void onStart() override;
  void onFrame() override;

 private:
  void showGameOver();
};

/// On the tick: tells the level's manager of each feed.
class Tickmanager : public Component {
 public:
  static inline ClassWide<bool> on{false};

  void onEnable() override { on = true; }
};
