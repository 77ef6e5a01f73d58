#pragma once

#include "engine/engine.h"

/// One cup: what is in it and how it looks. A tap selects it when it is empty, and empties it when it is not.
class CupManager : public Component {
 public:
  // Its looks, of which one shows.
  Ref<Node> SmallCup;
  Ref<Node> LargeCup;
  Ref<Node> CurrentCup;  ///< Empty and selected.

  Ref<Image> SmallCupFiller, SmallCupOverFiller;
  Ref<Image> LargeCupFiller, LargeCupOverFiller;
  Ref<Node> Filler1, Filler2;          ///< The streams of coffee.
  Ref<Node> Ingredient1, Ingredient2;  ///< Each has a child for every ingredient, named like it.

  std::string IngredientsName;  ///< The code of the order that it would meet.
  bool _ingredients1 = false;
  bool _ingredients2 = false;
  bool _filling = false;  ///< From the start of the machine to the cup's end.
  bool _inMenu = false;   ///< It took its note when the machine started.

  /// The cup in a slot; null between a served cup and the next.
  static CupManager* in(const Node& slot) { return slot.childCount() > 0 ? &slot.child(0).get<CupManager>() : nullptr; }

  bool isFree() const { return !_ingredients1 && !_filling; }
  bool halfMade() const { return _ingredients1 && !_ingredients2 && !_filling; }
  bool looksSelected() const { return CurrentCup->active(); }

  void show(const Ref<Node>& look) const;
  /// A third one is not taken.
  void addIngredient(const std::string& name);
  void btnCup();

 private:
  Routine DelCup();
};
