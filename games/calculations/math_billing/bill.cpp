/*
 * Draws bills that get harder with the level, and prints them as two columns of text. `drawBill`
 * picks a tier, whose generator fills the amounts, hides one of them and then sets wrong choices
 * around it. The columns are made from the finished bill and have to agree in their line breaks.
 */
#include "games/calculations/math_billing/bill.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace math_billing {
namespace {

constexpr int kBillsPerTier = 10;
constexpr int kShortestBill = 3;
constexpr int kRuleLength = 25;
constexpr int kBlanksBeforeQuery = 12;

/// Each amount is `step` times a whole number, and at most `largest`.
Bill drawAmounts(Random& random, int lines, int largest, int step = 1) {
  // The parentheses make `lines` zeroes; braces would make one element with that value.
  Bill bill{std::vector<int>(lines)};
  for (int& amount : bill.Amount) amount = step * random.whole(1, largest / step);
  bill.missing = random.index(bill.Amount);
  return bill;
}

/// `distance` below the answer if that leaves an amount, else `otherwise` above it.
int below(int answer, int distance, int otherwise) {
  // An answer of 5 less a distance of 5 would leave nothing, so the choice goes up instead.
  return answer > distance ? answer - distance : answer + otherwise;
}

Bill withTwoChoices(Bill bill, Random& random) {
  const int a = bill.Answer();
  // One time in three, as `whole` includes both ends.
  const bool answerFirst = random.whole(0, 2) == 0;
  // The fallbacks keep clear of the answer and of a + 5: an answer of 5 gives 10, 15, 20, 20, and
  // one of 20 gives 25, 15, 10, 10.
  const std::array wrongs{a + 5, below(a, 5, 10), below(a, 10, 15), below(a, 10, 15)};
  const int wrong = random.pick(wrongs);
  bill.choices = answerFirst ? std::vector{a, wrong} : std::vector{wrong, a};
  return bill;
}

Bill withThreeChoices(Bill bill, Random& random) {
  const int a = bill.Answer();
  const int place = random.whole(0, 2);
  const std::vector near{below(a, 5, 5), below(a, 10, 10)};
  // An answer of 12 gives 17 and 22, or 2 and 27, or, in two of the four places, 7 and 2.
  const std::array<std::vector<int>, 4> wrongs{{{a + 5, a + 10}, {below(a, 10, 10), below(a, 15, 15)}, near, near}};
  bill.choices = random.pick(wrongs);
  bill.choices.insert(bill.choices.begin() + place, a);
  return bill;
}

Bill GenLevel_Easy(Random& random) { return withTwoChoices(drawAmounts(random, kShortestBill, 20, 5), random); }
Bill GenLevel_Hard(Random& random) { return withThreeChoices(drawAmounts(random, 4, 19), random); }
Bill GenLevel_VeryHard_1(Random& random) { return withThreeChoices(drawAmounts(random, 5, 19), random); }
Bill GenLevel_VeryHard_2(Random& random) { return withThreeChoices(drawAmounts(random, 5, 29), random); }
Bill GenLevel_VeryHard_3(Random& random) { return withThreeChoices(drawAmounts(random, 5, 39), random); }
Bill GenLevel_VeryHard_4(Random& random) { return withThreeChoices(drawAmounts(random, 5, 49), random); }

constexpr std::array kTiers{GenLevel_Easy,       GenLevel_Hard,       GenLevel_VeryHard_1,
                            GenLevel_VeryHard_2, GenLevel_VeryHard_3, GenLevel_VeryHard_4};

}  // namespace

int Bill::TotalAmount() const { return std::reduce(Amount.begin(), Amount.end()); }

std::string Bill::amountColumn() const {
  std::string column;
  for (int line = 0; line < std::ssize(Amount); ++line) {
    column += (line == missing ? kUnknownAmount : std::to_string(Amount[line])) + "\n\n";
  }
  return column + std::to_string(TotalAmount());
}

std::string Bill::nameColumn(std::span<const std::string> names, const std::string& totalWord) const {
  const auto lines = static_cast<int>(Amount.size());
  std::string column;
  for (int line = 0; line < lines; ++line) {
    // `names` must be at least as long as the bill. Three lines make 2 + 2 + 1 breaks here and one
    // more after the rule, the same 6 as in `amountColumn`.
    column += (line == missing ? "<color=black>You</color>" : names[line]) + (line + 1 < lines ? "\n\n" : "\n");
  }
  column.append(kRuleLength, '-');
  if (lines == kShortestBill && missing == lines - 1) column.append(kBlanksBeforeQuery, ' ').append("?");
  return column + "\n" + totalWord;
}

Bill drawBill(int level, Random& random) {
  // Levels 1 to 10 give tier 0, 11 gives 1, and from 51 on the tier is held at 5.
  const int tier = std::min((level - 1) / kBillsPerTier, static_cast<int>(kTiers.size()) - 1);
  return kTiers.at(tier)(random);
}

}  // namespace math_billing
