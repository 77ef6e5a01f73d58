#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace number_sequence {

/// A coordinate as the board compares it: three decimals after a point, whatever the locale, and no sign on zero.
std::string coordinateText(float value);
/// In one column or one row, and `pitch` apart.
bool areNeighbours(Vec2 a, Vec2 b, const std::string& pitch);

}  // namespace number_sequence

/// One board. It is built solved, and shuffles itself when it is first shown.
class MoveablePieceManager : public Component {
 public:
  static inline Ref<MoveablePieceManager> Instance;

  std::string Diff;  ///< From one cell's centre to the next in the world, as a `coordinateText`.
  Ref<Node> EmptySlot;
  std::vector<Ref<Node>> AllSlots;  ///< The tiles, and perhaps `EmptySlot`.
  Ref<Node> LastMovedCard;

  /// Makes that many legal moves at once, none of which undoes the one before.
  void ShuffleCards(int maxShuffle);
  void CheckComplete();
  bool isNextToGap(const Node& slot) const;
  /// Puts the gap where the tile stands, and returns where the gap was.
  Vec2 moveGapTo(const Node& tile);

  void onCreate() override { Instance = this; }
  void onStart() override;
};

/// A numbered tile, which glides into the gap when it is tapped next to it.
class MoveablePiece : public Component {
 public:
  Vec2 targetPos{0, 0};
  bool _move = false;
  Vec2 myPos{0, 0};  ///< Its home.

  /// It stands on its home.
  bool _set() const;

  void onCreate() override { myPos = node().position(); }
  void onPointerDown() override;
  void onFrame() override;
};
