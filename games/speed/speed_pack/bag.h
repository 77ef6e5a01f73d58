#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace speed_pack {

/// What a bag's name says about it.
struct BagKind {
  std::optional<int> fillPasses{};  ///< None for an unknown name: as many as the bag before.
  float foldWait = 0.3f;            ///< From the tap until the item shows on every side.
  float popupWait = 0;              ///< From there until the mark.
  bool resetsPlaces = false;
};

BagKind kindOf(std::string_view bagName);

/// Shows an item in a cell or on a button; no picture empties it.
void showItem(Node& cell, Sprite item);

}  // namespace speed_pack

/// One cell of a bag's side.
class LuggageChecker : public Component {
 public:
  bool _isFilled = false;

  /// Shows any of the game's items, or nothing, as `_isFilled` says.
  void FillItem();
};

/// A suitcase whose sides fold onto side 0. Cells and buttons that meet when it is shut have the same name.
class BagManager : public Component {
 public:
  static constexpr const char* kSelective = "Selective";

  std::vector<Ref<Node>> _bagStaticSides;
  std::vector<Ref<Node>> _bagSelectiveSideButtons;
  Ref<Node> BagAnimObject;
  Controller BagAnimController;

  void unpackAndOpen();
  /// Each pass draws one child of every side, and fills it if it is a cell.
  void fill(int passes, Random& random);
  bool holdsItemAt(const std::string& cellName) const;
  void showOnEverySide(const std::string& cellName, Sprite item);
  void close() { BagAnimObject->get<Animator>().setController(BagAnimController); }
  /// Moves the sides back to where they first were, a frame later.
  void btnReset() { start(_resetPos()); }

  void onStart() override;

 private:
  Routine _resetPos();

  std::vector<Vec2> OrgPos;  ///< Side 0 never moves.
  Vec2 OrgPosMain{0, 0};
};
