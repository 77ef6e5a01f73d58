#pragma once

#include <optional>
#include <vector>

#include "games/memory/memory_round_frame.h"

namespace tidal_waves {

inline constexpr int kCells = 60;
inline constexpr int kNewItems = 3;
/// From the wave's start to the next load, by when it must cover the beach.
inline constexpr float kFloodSeconds = 1.5f;

struct Item {
  int cell;
  int picture;
  bool isNew;
};

/// Three new items and all earlier picks, each in a cell of its own. A new item's picture is below `pictures`, is not
/// 0, and is none of `taken`. Nothing when the cells or the pictures do not suffice.
std::optional<std::vector<Item>> layOut(const std::vector<int>& picks, const std::vector<int>& taken, int pictures,
                                        Random& random);

/// Every wave leaves the earlier picks and three new things on the beach; the player must never pick one twice.
class game_manager : public MemoryRoundFrame {
 public:
  game_manager()
      : MemoryRoundFrame({.game = "TidalWaves",
                          .ranking = "objects",
                          .scoreKey = "scoretidaltreasure",
                          .bestKey = "objectspastbest",
                          .unit = &Texts::Items}) {}

  std::vector<Ref<Node>> buttons_for_spawn_object;  ///< The `kCells` cells, inactive while they hold nothing.
  std::vector<Sprite> sprites;
  Template tick_prefab;
  Template Cross_prefab;
  Ref<Node> WaveObj;
  Controller WaveAnim;
  Ref<Node> firstPrompt;
  Ref<Node> laterPrompt;
  Ref<Text> correcttext;
  Ref<Text> scoretext;
  // These two are shown with their parents.
  Ref<Text> beachtext;
  Ref<Text> bonhusscoretext;
  // The recap of a beach. The picks' panel is shown with its parent.
  Ref<Text> text0fnoitems;
  Ref<Text> bonusScore;
  Ref<Node> panelToAttachButtonsTo;
  Template buttonPrefab;
  std::string stringpreference = "MemoryTidalWaves";  ///< The key that is 1 while a beach is in progress.

  void Onclick_on_image();
  static void restart_function();

  void score_panel_active() override;

 private:
  void startTrial() override;
  int quantity() const override;

  void beginBeach();
  /// Holds spoilt or foreign run values to what some play could have left: every beach can be played, and no point
  /// is paid that was not earned. No more levels than picks are stored, no more items or points than they give.
  void holdRun() const;
  void On_start();
  void BeachTextOff() { beachtext->node().parent()->setActive(false); }
  void pick(Node& cell);
  void miss(Node& cell);
  void endBeach();
  void showRightButtononfalse();
  /// Loads the next level after that long, under the wave.
  Routine restart(float seconds);
  void showScore();
  /// The pictures picked on this beach, in order.
  std::vector<int> picks() const;

  std::vector<Ref<Node>> arraytostorindexofnew;  ///< The cells of this level's new items.
};

void build(Node& root);

}  // namespace tidal_waves
