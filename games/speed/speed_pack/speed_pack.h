#pragma once

#include "games/frame/game_round_frame.h"

namespace speed_pack {

void build(Node& root);

/// Adds the five suitcases, hidden. `place` is what their buttons do.
std::vector<Ref<Node>> buildBags(Node& parent, const Button::Action& place);

}  // namespace speed_pack

/// The player puts one more item into an open suitcase, where it meets no other when the suitcase folds shut.
/// There is no clock: the first overlap ends the round.
class GameManager_SpeedPack : public GameRoundFrame {
 public:
  static inline Ref<GameManager_SpeedPack> instance;

  GameManager_SpeedPack()
      : GameRoundFrame({.game = "SpeedPack",
                        .category = "Speed",
                        .shortForm = true,
                        .pointsPerAnswer = 100,
                        .backKeyLeaves = true,
                        .loadsAsync = true}) {}

  /// Packs the item at the button that was pressed.
  void btnSetLuggage();
  void btnRestart() override { scenes().reload(); }

  std::vector<Ref<Node>> Bags;
  std::vector<Sprite> Items;         ///< What is packed already.
  std::vector<Sprite> TouchedItems;  ///< What the player packs.
  std::vector<std::string> targetnames;
  Ref<Image> targetImage;
  Ref<Text> targetImageName;
  Ref<Node> LevelFailedPanel;

  void onCreate() override { instance = this; }

 private:
  void nextQuestion() override { FillBag(); }

  void FillBag();
  Routine PlayAnimCorrect(Ref<Node> button);
  Routine PlayAnimIncorrect(Ref<Node> button);
  Routine closeBag(Ref<Node> button, Template popup);

  Ref<Node> _bag;
  Sprite PlayerImage;
  int ItemFillAmount = 0;
  int selectedItem = 0;
  bool _canClick = false;  ///< A lock: taps on the bag are ignored while it is true.
};
