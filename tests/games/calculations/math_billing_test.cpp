/*
 * Tests the bill game: how bills are drawn at each level, how their columns are written, how they
 * look in several languages, and how a round is scored. The look is judged from the rendered
 * pixels, by sampling rows of the screen for dark ink, because the text alone doesn't show where a
 * line lands or which way it runs.
 */
#include "games/calculations/math_billing/math_billing.h"

#include <algorithm>
#include <set>

#include "games/calculations/math_billing/bill.h"
#include "platform/headless_host.h"
#include "tests/support/test_app.h"

namespace {

using math_billing::Bill;

TEST(MathBilling, BillsGrowByTiersAndOfferTheAnswerOnceAmongPossibleAmounts) {
  struct Tier {
    int level;
    std::size_t lines, choices, differentAmounts;
    int largest;
  };
  Random random(1);
  // Levels are taken on both sides of a step, such as 10 and 11 or 20 and 21, and 900 shows that
  // bills stop growing after 51.
  for (const Tier tier : {Tier{1, 3, 2, 4, 20},
                          {10, 3, 2, 4, 20},
                          {11, 4, 3, 19, 19},
                          {20, 4, 3, 19, 19},
                          {21, 5, 3, 19, 19},
                          {31, 5, 3, 29, 29},
                          {50, 5, 3, 39, 39},
                          {51, 5, 3, 49, 49},
                          {900, 5, 3, 49, 49}}) {
    SCOPED_TRACE(tier.level);
    std::set<int> amounts;
    // Even the shortest bills give 1500 amounts in 500 draws, enough for each possible amount to
    // turn up.
    for (int i = 0; i < 500; ++i) {
      const Bill bill = math_billing::drawBill(tier.level, random);
      amounts.insert(bill.Amount.begin(), bill.Amount.end());
      // A set drops duplicates, so its size matches the tier only if all the choices differ.
      const std::set choices(bill.choices.begin(), bill.choices.end());
      ASSERT_EQ(bill.Amount.size(), tier.lines);
      ASSERT_EQ(choices.size(), tier.choices);
      ASSERT_TRUE(choices.contains(bill.Answer()));
      ASSERT_GE(*choices.begin(), 1);
    }
    EXPECT_EQ(amounts.size(), tier.differentAmounts);
    EXPECT_EQ(*amounts.rbegin(), tier.largest);
  }
}

TEST(MathBilling, TheColumnsRunLineForLine) {
  const std::string names[] = {"John", "Tony", "Neal"};
  const Bill bill{{5, 20, 10}, 1};
  EXPECT_EQ(bill.amountColumn(), "5\n\n<color=black>??\?</color>\n\n10\n\n35");
  EXPECT_EQ(bill.nameColumn(names, "Total"),
            "John\n\n<color=black>You</color>\n\nNeal\n-------------------------\nTotal");
  // With the last line hidden, the rule above the total ends in blanks and a question mark.
  EXPECT_TRUE((Bill{{5, 20, 10}, 2}).nameColumn(names, "Total").ends_with("-            ?\nTotal"));
}

constexpr float kLinePitch = 76;  ///< The bill's.

/// Which of the points along a stretch of the screen are inked, from the left, two units apart; a few rows are
/// looked at for each.
std::vector<bool> inkAlong(TestApp& app, float y, float left, float right, float thickness = 0) {
  std::vector<bool> inked;
  for (float x = left; x <= right; x += 2) {
    bool ink = false;
    // A point is inked if its red is below 0.6 in at least one of the rows; a thickness of 0 looks
    // at a single row.
    for (float dy = -thickness; dy <= thickness; dy += 2) ink = ink || app.headless().colorAt({x, y + dy}).r < 0.6f;
    inked.push_back(ink);
  }
  return inked;
}

/// How wide the ink stretches on either side of the widest blank.
std::pair<std::ptrdiff_t, std::ptrdiff_t> inkAroundWidestGap(const std::vector<bool>& row) {
  const std::ptrdiff_t first = std::ranges::find(row, true) - row.begin();
  // One past the last inked point, so blanks outside the ink on either side are not taken for the
  // gap.
  const std::ptrdiff_t last = row.rend() - std::ranges::find(row.rbegin(), row.rend(), true);
  std::ptrdiff_t gapBegin = first;
  std::ptrdiff_t gapEnd = first;
  // For blank, ink, ink, three blanks, ink, blank, the ink spans 1 to 7 and the gap 3 to 6, which
  // gives 2 on the left and 1 on the right.
  for (std::ptrdiff_t at = first; at < last; ++at) {
    std::ptrdiff_t end = at;
    while (end < last && !row[end]) ++end;
    if (end - at > gapEnd - gapBegin) std::tie(gapBegin, gapEnd) = std::pair(at, end);
    at = end;
  }
  return {gapBegin - first, last - gapEnd};
}

// The names stand where the language starts its lines, the amounts at the other end; the rule runs from one to the
// other whatever face the language's letters take.
TEST(MathBilling, TheBillReadsTheLanguagesWayAndItsRuleSpansIt) {
  const std::pair<const char*, bool> languages[] = {
      {"English", false}, {"Greek", false}, {"Vietnamese", false}, {"Hebrew", true}, {"Arabic", true}};
  for (const auto& [language, rightToLeft] : languages) {
    SCOPED_TRACE(language);
    TestApp app({.seed = 3, .windowPixels = {1080, 2040}, .language = language, .interstitials = false});
    app.openGame("MathBilling");
    app.wait(4);
    const View view = app.look();
    const std::string names = view.text("NameText");
    ASSERT_FALSE(names.empty());
    const auto lines = static_cast<float>(std::ranges::count(names, '\n') + 1);
    const auto middleOf = [&](float line) {
      return view.get("NameText").box.centre().y + (line - (lines - 1) / 2) * kLinePitch;
    };
    const Rect print = view.get("OwnLine").box;
    const float left = print.min.x + 40;
    const float right = print.max.x - 40;

    // The rule is the line before the total. Its exact height depends on the typeface, so rows up
    // to 12 above and below are searched too.
    const std::vector<bool> rule = inkAlong(app, middleOf(lines - 2), left, right, 12);
    const auto inkWithin = [](auto begin, auto end) { return std::find(begin, end, true) != end; };
    // Fifteen points two units apart: the ink must begin within about 28 units of the inset edge.
    EXPECT_TRUE(inkWithin(rule.begin(), rule.begin() + 15)) << "the rule starts at the print's left end";
    EXPECT_TRUE(inkWithin(rule.rbegin(), rule.rbegin() + 15)) << "the rule ends at the print's right end";

    const auto [leftInk, rightInk] = inkAroundWidestGap(inkAlong(app, middleOf(lines - 1), left, right));
    EXPECT_EQ(leftInk > rightInk, !rightToLeft)
        << "the total's word, wider than its amount, is on the " << (rightToLeft ? "right" : "left");
  }
}

TEST(MathBilling, ARightAnswerAfterAWrongOneStillScoresAndTheScoreIsRankedOnce) {
  TestApp app;
  app.openGame("MathBilling");
  app.waitFor("AmountText");
  const auto answer = [&](bool right) {
    const bool first =
        numberIn(app.look().text("TwoButtonsAnswer1/Label")) == GameManager_MathBilling::instance->Answer;
    // If the first button holds the right amount it is tapped for a right answer, and the second
    // for a wrong one; otherwise the other way round.
    app.tap(first == right ? "TwoButtonsAnswer1" : "TwoButtonsAnswer2");
  };
  answer(false);
  answer(true);
  EXPECT_EQ(app.look().text("LevelText"), "2");
  answer(false);
  app.waitForFinalPanel();
  EXPECT_EQ(prefs().getInt("MathBillingTop1"), 50);
  // A second place still at 0 shows that the round's 50 points were not entered twice.
  EXPECT_EQ(prefs().getInt("MathBillingTop2"), 0);
}

}  // namespace
