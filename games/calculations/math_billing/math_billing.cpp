/*
 * Shows a bill with one hidden amount and checks the pressed button's text against it.
 */
#include "games/calculations/math_billing/math_billing.h"

#include "games/calculations/choice_button.h"
#include "games/calculations/math_billing/bill.h"

void GameManager_MathBilling::btnAnswer() {
  if (!gameplay()) return;
  const bool right = calculations::pressedChoice() == std::to_string(Answer);
  // Raised before `answer`, so that the next bill is drawn for the new level.
  if (right) ++Level;
  answer(right);
}

void GameManager_MathBilling::GenBill() {
  const math_billing::Bill bill = math_billing::drawBill(Level, rng());
  Answer = bill.Answer();
  rng().shuffle(Names);
  AmountText->text = bill.amountColumn();
  NameText->text = bill.nameColumn(Names, texts().Total);

  for (const Ref<Node>& buttons : {TwoButtonsAnswer, ThreeButtonsAnswer}) {
    // Shows the row with as many buttons as there are choices, which also keeps `i` within
    // `choices`.
    buttons->setActive(buttons->childCount() == std::ssize(bill.choices));
    if (!buttons->active()) continue;
    for (int i = 0; i < buttons->childCount(); ++i) calculations::choiceOf(buttons->child(i)).show(bill.choices[i]);
  }
}
