/*
 * Runs one machine through waiting, filling and serving. onFrame() pours while _checker is set and
 * otherwise shows whether the cup can be started; btnFill() starts or serves, depending on
 * _AllowFill. Serving hands over to DelieverCup(), which scores or wastes the cup and has it
 * replaced. The fill level lives in the two images, so gauges() may be used only after
 * startFilling() has set them.
 */
#include "games/attention/cup_filler/cup_fill_manager.h"

#include "games/attention/cup_filler/cup_filler.h"

using namespace cup_filler;

namespace {

constexpr std::string_view kWaiting = "btnGrey";
constexpr std::string_view kStart = "btnWhite";
constexpr std::string_view kServe = "btnGreen";
constexpr std::string_view kSpoilt = "btnRed";

constexpr float kNoteLeavesAtStart = 0.4f;
constexpr float kNoteLeavesAtServing = 2;
constexpr float kServingSeconds = 1;

GameManager_CupFiller& game() { return *GameManager_CupFiller::instance; }

// An empty second key means a single portion. btnFill() clears both keys after each accepted
// press, so startFilling() has to ask before that.
bool lastCupWasMixed() {
  const std::string second = prefs().getString(kIngredientKeys[1]);
  return !second.empty() && second != prefs().getString(kIngredientKeys[0]);
}

}  // namespace

void CupFillManager::showLook(std::string_view look) const {
  for (Node* face : node().children()) face->setActive(face->name == look);
  auto& button = node().get<Button>();
  button.interactable = look != kWaiting;
  button.setEnabled(button.interactable);
}

void CupFillManager::onFrame() {
  const CupManager* cup = CupManager::in(*CupHolder);
  if (!cup) return;
  _checker ? pour() : showLook(cup->_ingredients1 ? kStart : kWaiting);
}

void CupFillManager::pour() {
  for (const Ref<Node>& stream : {CupFiller1, CupFiller2}) {
    if (stream->anchoredPosition.y > kStreamRestY) stream->moveAlongOwnAxes({FillSpeed * deltaTime(), 0});
  }
  const Gauges now = gauges().after(deltaTime());
  FillerImage->fillAmount = now.fill;
  OverFillerImage->fillAmount = now.overfill;
  _DelCup = now.spoilt();
  // Until then the button keeps the grey look that btnFill() gave it, and cannot be pressed.
  if (now.ready()) showLook(_DelCup ? kSpoilt : kServe);
}

void CupFillManager::btnFill() {
  CupManager* cup = CupManager::in(*CupHolder);
  if (!cup || !cup->_ingredients1 || !game().gameplay()) return;
  _AllowFill ? serve(*cup) : startFilling(*cup);
  showLook(kWaiting);
  GameManager_CupFiller::forgetIngredients();
}

void CupFillManager::startFilling(CupManager& cup) {
  CupFiller1 = cup.Filler1;
  CupFiller2 = cup.Filler2;
  const bool large = cup.LargeCup->active();
  FillerImage = large ? cup.LargeCupFiller : cup.SmallCupFiller;
  OverFillerImage = large ? cup.LargeCupOverFiller : cup.SmallCupOverFiller;
  // From here on _filling keeps ingredients and taps away from the cup.
  cup._filling = _checker = _AllowFill = true;
  playShared(cup.node().get<AudioSource>(), &SoundManager::CoffeeFillSound);
  cup._inMenu = !lastCupWasMixed() && game().takeNote(cup.IngredientsName, kNoteLeavesAtStart);
  game().hasPanels() ? game().SetOtherCupPanel() : game().SetOtherCup();
}

void CupFillManager::serve(CupManager& cup) {
  _checker = _AllowFill = false;
  CupFiller1->setActive(false);
  CupFiller2->setActive(false);
  // An order that came in during the filling still counts; a cup that finds no note by now is
  // wasted.
  if (!cup._inMenu && !game().takeNote(cup.IngredientsName, kNoteLeavesAtServing)) _DelCup = true;
  start(DelieverCup(cup));
}

Routine CupFillManager::DelieverCup(Ref<CupManager> cup) {
  if (std::exchange(_DelCup, false)) {
    game().showWaste(*cup);
  } else {
    cup->node().get<Animator>().setEnabled(true);
    game().playSound(&SoundManager::CorrectAnsSound);
    // The points are worked out from the gauges, so they are read before the fill is reset below.
    game().award(gauges().points());
    showPoints(gauges().points());
  }
  // With this cleared, onFrame() greys the button and btnFill() ignores presses while the cup is
  // on its way out.
  cup->_ingredients1 = false;
  cup->Ingredient1->setActive(false);
  cup->Ingredient2->setActive(false);
  FillerImage->fillAmount = 0;
  co_await delay(kServingSeconds);

  cup->node().destroy();
  // GenerateNewCup() skips a slot that has a child, so the destroyed cup gets a frame to leave it.
  co_await nextFrame();
  game().GenerateNewCup();
  co_await nextFrame();
  game().CheckForNewCup();
  if (!game().hasPanels()) co_return;
  co_await nextFrame();
  game().checkPanel();
}

void CupFillManager::showPoints(int points) const {
  Node& badge = FillerImage->node().parent()->child("FilledImage");
  badge.child(0).get<Text>().show(points);
  badge.setActive(true);
}
