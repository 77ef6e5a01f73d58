#pragma once

#include <array>

#include "engine/ui/text.h"
#include "games/frame/top5_list.h"

/// The message panel and the final panel that end a round, and how they are filled.
struct ResultPanels {
  Ref<Node> PreLevelCompletePanel;
  Ref<Text> PrelevelCompleteText;
  Ref<Node> LevelCompletePanel;
  Ref<Text> CorrectText;
  Ref<Text> BestCorrectText;
  Ref<Text> PointsText;
  // Absent in a panel without a ranking.
  std::array<Ref<Text>, Top5List::kSize> TopText;
  std::array<Ref<Node>, Top5List::kSize> Ribbon;
  Ref<Node> RB;  ///< The ribbon of the row that this round reached, if it reached one.

  /// Congratulates on any points at all.
  void writeMessage(int score) const;
  /// "29 Correct", "Past Best: 38 Correct".
  void writeCounts(int quantity, int best, const std::string& unit) const;
  /// "1450 Points".
  void writePoints(int score, const std::string& word) const;
  /// Enters the score in the list, shows the five rows and sets `RB`.
  void rank(const Top5List& list, int score);
  /// Shows `RB`, if there is one.
  void playRibbon() const;
};
