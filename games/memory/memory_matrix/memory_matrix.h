#pragma once

#include <array>
#include <vector>

#include "games/memory/light_chase.h"
#include "games/memory/memory_round_frame.h"

namespace memory_matrix {

inline constexpr int kMostTiles = 24;

struct Board {
  int columns;
  int rows;
  int upTo;  ///< The largest tile count that is played on it.
};

inline constexpr std::array<Board, 10> kBoards{
    {{2, 2, 2}, {3, 3, 3}, {3, 4, 4}, {4, 4, 5}, {4, 5, 6}, {5, 5, 7}, {5, 6, 9}, {6, 6, 16}, {6, 7, 21}, {6, 8, 24}}};

/// The entry of `kBoards` for a count from 1 to `kMostTiles`.
int boardFor(int tiles);
/// A run begins a little below where the last one ended.
int firstTileCount(int lastCount);
int nextTileCount(int tiles, bool allFound);

/// Some tiles of a board light up and turn back, and the player has as many taps to find them again.
class Game_controller : public MemoryRoundFrame {
 public:
  Game_controller()
      : MemoryRoundFrame({.game = "MemoryMatrix",
                          .ranking = "memoryMatrix",
                          .scoreKey = "scorememorymatrix",
                          .bestKey = "pastbest",
                          .unit = &Texts::TILES,
                          .goWait = 0.5f,
                          .showsEarlierBest = true}) {}

  /// The tiles of each of `kBoards`. A tile's parent is its board, inactive until it is played on.
  std::array<std::vector<Ref<Node>>, kBoards.size()> boards;
  Sprite pink_sprite;
  Sprite cross_sprite;
  Sprite Tick_sprite;
  Template Croess_prefab;
  Template Tick_prefab;
  Ref<Node> keep_tapping;
  Ref<Text> score_text;
  Ref<Text> trail_text;
  Ref<Text> tile_no_text;  ///< Its parent is the badge.
  Ref<Text> additional_score_text;
  std::string player_prefs = "MemoryMatrix";  ///< The key that is 1 while a run is in progress.

  void On_click();
  void Restart();

  void onCreate() override;
  void onFrame() override;

 private:
  void startTrial() override;
  int quantity() const override;

  Routine playTrial(bool withCounter);
  void setUpTrial();
  void On_start();
  void open_animation();
  void PLay_close_animation();
  void _canclick() { _showing = false; }
  void keep_tap_off() { keep_tapping->setActive(false); }
  void miss();
  void endTrial();
  void time_true() { chase_.begin(buttons, *butt); }
  void Reload() { scenes().reload(); }
  void showScore();

  std::vector<Ref<Node>> buttons;  ///< The board of this trial.
  std::vector<int> int_list;       ///< The tiles to remember.
  int tile_no = 0;
  int trial_no = 0;
  int count = 0;
  int count_correct = 0;
  Ref<Node> butt;  ///< The tile tapped last.
  bool _showing = true;
  LightChase chase_;
};

void build(Node& root);

}  // namespace memory_matrix
