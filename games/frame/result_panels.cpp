/*
 * Formats a round's results into the texts of its panels. `rank` has to run before `playRibbon`,
 * which shows the ribbon that it chose.
 */
#include "games/frame/result_panels.h"

#include "localization/texts.h"

void ResultPanels::writeMessage(int score) const {
  PrelevelCompleteText->text = withNumber(
      score > 0 ? texts().Congratulations_You_earned_000_points : texts().Nice_Try_You_got_000_points_Try_again, score);
}

void ResultPanels::writeCounts(int quantity, int best, const std::string& unit) const {
  CorrectText->text = countLine(quantity, unit);
  BestCorrectText->text = joinLine({texts().Past_Best, ": ", std::to_string(best), " ", unit});
}

void ResultPanels::writePoints(int score, const std::string& word) const { PointsText->text = countLine(score, word); }

void ResultPanels::rank(const Top5List& list, int score) {
  // A score that reaches no row leaves `RB` as it was.
  if (const auto row = list.insert(score)) RB = Ribbon[*row];
  // Read after the insertion, so the rows include the new score.
  const auto values = list.values();
  for (int row = 0; row < Top5List::kSize; ++row) TopText[row]->show(values[row]);
}

void ResultPanels::playRibbon() const {
  if (RB) RB->setActive(true);
}
