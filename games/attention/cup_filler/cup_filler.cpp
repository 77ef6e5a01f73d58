/*
 * Keeps the notes coming and decides which cup takes the next ingredient. playFrame() counts
 * OrderSpeed down and onFrame() puts up a note when it has run out; the note's name is its order's
 * code, by which takeNote() finds it. CurrentCup moves on when a cup is full or starts filling,
 * among all slots in a level of one panel and among the shown panel's slots otherwise.
 */
#include "games/attention/cup_filler/cup_filler.h"

#include <algorithm>

#include "games/attention/unlocking.h"

using namespace cup_filler;

namespace {

constexpr float kWasteSeconds = 1;
/// At the end the score gains this, less the whole seconds left.
constexpr int kEndBonus = 2;

}  // namespace

void GameManager_CupFiller::startRound() {
  LevelID = prefs().getInt(kChosenLevelKey);
  forgetIngredients();
  // With two panels the first is marked from the start. With three, _panel stays empty, and
  // SetOtherCupPanel() and checkPanel() do nothing until showPanel() sets it.
  if (hasPanels() && PanelCups[2].empty()) _panel = 0;
  OSpeed = OrderSpeed;
  CurrentCup = placeCup(*CupPositions.front());
  GenerateNewCup();
  Rack = findNode("Rack");
  if (hasPanels()) showRack(0);
}

void GameManager_CupFiller::nextQuestion() {
  selectCup(*CurrentCup);
  OrderManager();
}

void GameManager_CupFiller::playFrame() {
  if (CorrectOrder() == NumberOfOrders) return LevelComplete();
  if (OrderSpeed > 0) OrderSpeed -= deltaTime();
}

void GameManager_CupFiller::onFrame() {
  GameRoundFrame::onFrame();
  if (OrderSpeed > 0 || CorrectOrder() > NumberOfOrders) return;
  // Adds nothing when every slot is taken, yet the countdown starts again, so the next try comes a
  // full interval later.
  OrderManager();
  OrderSpeed = OSpeed;
}

void GameManager_CupFiller::endRound() {
  if (CorrectOrder() >= NumberOfOrders) attention::unlockLevelAfter(kUnlockPrefix, LevelID);
  Score += kEndBonus - static_cast<int>(Timer);
}

void GameManager_CupFiller::btnRestart() {
  EnableNativeBanner(false);
  load(kLevelSelectScene);
}

void GameManager_CupFiller::OrderManager() {
  const auto slot = std::ranges::find(OrderPositions, 0, &Node::childCount);
  if (slot == OrderPositions.end()) return;
  // The level's own orders go first; random ones follow once the list has run out.
  if (LevelOrders.empty()) LevelOrders.push_back(Order::draw(IngredientsPossibility, rng()).code());

  Node& note = instantiate(OrderNotePrefab, **slot);
  note.name = LevelOrders.front();
  LevelOrders.pop_front();
  const Order order = Order::of(note.name);
  for (int row = 0; row < order.portions; ++row) note.child(row).child(order.ingredient).setActive(true);
}

bool GameManager_CupFiller::takeNote(const std::string& code, float seconds) {
  const Ref<Node> note = findNode(code);
  if (!note) return false;
  note->name = "LeavingNote";  // So that no second cup finds it.
  note->get<Animator>().setController(NoteExitAnim);
  note->destroyAfter(seconds);
  // Taking a note also restarts the countdown, so the next order is a full interval away.
  OrderSpeed = OSpeed;
  return true;
}

void GameManager_CupFiller::showWaste(const CupManager& cup) {
  playSound(&SoundManager::WrongAnsSound);
  popupAt(CupDelImage, "Canvas", cup.node().position(), 0).destroyAfter(kWasteSeconds);
}

void GameManager_CupFiller::forgetIngredients() {
  for (const char* key : kIngredientKeys) prefs().setString(key, "");
}

void GameManager_CupFiller::btnIngredients(const std::string& Iname) {
  if (!gameplay() || !CurrentCup || CurrentCup->_filling) return;
  CurrentCup->addIngredient(Iname);
  hasPanels() ? _checkCupPanel() : CheckForNewCup();
}

void GameManager_CupFiller::GenerateNewCup() {
  for (const Ref<Node>& slot : CupPositions) {
    if (CupManager::in(*slot)) continue;
    CupManager& cup = placeCup(*slot);
    // A selected or half-made current cup keeps its role; otherwise the new cup takes over.
    if (CurrentCup && CurrentCup->looksSelected()) continue;
    if (CurrentCup && CurrentCup->halfMade()) return;
    selectCup(cup);
  }
}

void GameManager_CupFiller::unselectCups() {
  for (const Ref<CupManager>& cup : findAll<CupManager>()) {
    if (cup->looksSelected()) cup->show(cup->SmallCup);
  }
}

void GameManager_CupFiller::selectCup(CupManager& cup) {
  // show() switches the looks of its own cup alone, so the cup selected before has to be reset
  // first.
  unselectCups();
  cup.show(cup.CurrentCup);
  CurrentCup = cup;
}

bool GameManager_CupFiller::selectFirstFree(const Slots& slots) {
  for (const Ref<Node>& slot : slots) {
    if (CupManager* cup = CupManager::in(*slot); cup && cup->isFree()) {
      selectCup(*cup);
      return true;
    }
  }
  return false;
}

void GameManager_CupFiller::SetOtherCupPanel() {
  if (_panel) selectFirstFree(PanelCups[*_panel]);
}

void GameManager_CupFiller::CheckForNewCup() {
  if (currentCupIsFull()) SetOtherCup();
}

void GameManager_CupFiller::_checkCupPanel() {
  if (currentCupIsFull()) SetOtherCupPanel();
}

void GameManager_CupFiller::checkPanel() {
  if (!_panel) return;
  const Slots& slots = PanelCups[*_panel];
  // A cup's parent is its slot, so this tells whether the current cup stands in the shown panel.
  const bool currentIsHere = CurrentCup && std::ranges::count(slots, Ref(CurrentCup->node().parent())) > 0;
  // A cup cannot be chosen again without being emptied, so one that may want a second portion stays the current one.
  if (currentIsHere && CurrentCup->halfMade()) return;
  // With nothing free here and the current cup on another panel, the first slot's cup becomes
  // current, so that ingredients do not go to a cup out of sight. It may be null, which
  // btnIngredients() checks for.
  if (selectFirstFree(slots) || currentIsHere || slots.empty()) return;
  unselectCups();
  CurrentCup = CupManager::in(*slots.front());
}

void GameManager_CupFiller::showPanel(int panel, const Controller& slide) {
  if (!gameplay()) return;
  findNode("Canvas")->get<Animator>().setController(slide);
  _panel = panel;
  showRack(panel);
  checkPanel();
}
