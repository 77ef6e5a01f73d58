#include "games/calculations/math_billing/math_billing.h"

#include <set>

#include "games/calculations/math_billing/bill.h"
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
    for (int i = 0; i < 500; ++i) {
      const Bill bill = math_billing::drawBill(tier.level, random);
      amounts.insert(bill.Amount.begin(), bill.Amount.end());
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
  EXPECT_TRUE((Bill{{5, 20, 10}, 2}).nameColumn(names, "Total").ends_with("-            ?\nTotal"));
}

TEST(MathBilling, ARightAnswerAfterAWrongOneStillScoresAndTheScoreIsRankedOnce) {
  TestApp app;
  app.openGame("MathBilling");
  app.waitFor("AmountText");
  const auto answer = [&](bool right) {
    const bool first =
        numberIn(app.look().text("TwoButtonsAnswer1/Label")) == GameManager_MathBilling::instance->Answer;
    app.tap(first == right ? "TwoButtonsAnswer1" : "TwoButtonsAnswer2");
  };
  answer(false);
  answer(true);
  EXPECT_EQ(app.look().text("LevelText"), "2");
  answer(false);
  app.waitForFinalPanel();
  EXPECT_EQ(prefs().getInt("MathBillingTop1"), 50);
  EXPECT_EQ(prefs().getInt("MathBillingTop2"), 0);
}

}  // namespace
