#pragma once

#include <array>

#include "games/legacy/goodies.h"
#include "games/legacy/pick_once.h"

// Waves wash up one thing at a time. The player collects each kind once, and lets the sea take those that come again.

namespace beach_charm {

/// The kinds' tags. Flags and counts go by their order.
inline constexpr std::array kKinds{"Shoe",      "Tube",     "Shell",   "HandBag", "Ball",    "Bottle",
                                   "Bucket",    "Umbrella", "Life",    "Hat",     "Basket",  "Melon",
                                   "HeadPhone", "Ticket",   "Cameraa", "Paper",   "Compass", "Glasses"};
/// What a wave takes away.
inline constexpr const char* kItemTag = "Obj";

/// The menu and the game.
SceneList ownScenes();

}  // namespace beach_charm

/// Every press on the beach brings a wave, which takes an item and leaves a new one.
class BeachCharmNewDrop : public legacy::GoodieSpawner {
 public:
  Ref<Animator> Water;
  Ref<Node> Spawnobj;

  /// Places an item at once.
  void Prssme() { spawnGoodie(); }
  /// The first wave goes out.
  void Once();
  /// A later one does.
  void Call();
  void Call1() { spawnGoodie(); }

  void onStart() override;
  void onFrame() override;

 private:
  void setWave(bool coming);
};

class BeachCharmSpriteClick : public Component {
 public:
  using Flags = std::array<bool, beach_charm::kKinds.size()>;

  static inline ClassWide<Flags> tapped{Flags{}};  ///< Just tapped, and not collected yet.

  void onFrame() override;
};

/// Scores what is collected, and ends the game when a kind is collected again.
class BeachCharmSaveClick : public legacy::PickJudge {
 public:
  int scoreint = 0;
  int correctint = 0;
  Ref<Text> scoretxt;
  std::array<int, beach_charm::kKinds.size()> collected{};

  void OnCall();

  void onFrame() override;

 private:
  bool over_ = false;
};

/// Its pause only covers the beach: time runs on.
class BeachCharmGameManager : public Component {
 public:
  Ref<Node> HowtoPanel;
  Ref<Node> PausePanel;

  void OnPause() { PausePanel->setActive(true); }
  void Resume() { PausePanel->setActive(false); }
  void Menu();
  void Restart() { scenes().reload(); }
  void Skip();

  void onFrame() override;
};
