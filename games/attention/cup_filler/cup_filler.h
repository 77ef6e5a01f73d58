#pragma once

#include <deque>
#include <optional>

#include "games/attention/cup_filler/cup_manager.h"
#include "games/attention/cup_filler/rules.h"
#include "games/frame/game_round_frame.h"

/// A café: orders come in on notes, and the player mixes each in a cup, fills it and serves it before it runs over.
/// The manager keeps the notes coming and says which cup the next ingredient goes into.
class GameManager_CupFiller : public GameRoundFrame {
 public:
  using Slots = std::vector<Ref<Node>>;

  static inline Ref<GameManager_CupFiller> instance;

  GameManager_CupFiller()
      : GameRoundFrame({.game = "CupFiller",
                        .category = "Attention",
                        .seconds = 120,
                        .bestKey = "BestOrder",
                        .ranking = "CoffeeFiller",
                        .unit = &Texts::Orders,
                        .backScene = cup_filler::kLevelSelectScene}) {}

  Template CupPrefab;
  Template CupDelImage;
  Template OrderNotePrefab;
  Controller NoteExitAnim;
  Slots CupPositions;
  Slots OrderPositions;
  std::deque<std::string> LevelOrders;
  std::vector<std::string> IngredientsPossibility;
  int NumberOfOrders = 0;
  float OrderSpeed = 0;  ///< The seconds between two orders; in play, those left until the next.
  /// The slots of panels 1 to 3; all empty in a level of one panel.
  std::array<Slots, 3> PanelCups;
  Controller Anim1_2, Anim2_1, Anim1_3, Anim3_1;

  Ref<CupManager> CurrentCup;

  int CorrectOrder() const { return CorrectAnswer; }
  bool hasPanels() const { return !PanelCups[1].empty(); }

  void btnIngredients(const std::string& Iname);
  void btnPanel1_2() { showPanel(1, Anim1_2); }
  void btnPanel2_1() { showPanel(0, Anim2_1); }
  void btnPanel1_3() { showPanel(2, Anim1_3); }
  void btnPanel3_1() { showPanel(0, Anim3_1); }
  void btnRestart() override;

  /// Makes an empty cup the current one, and the only one that looks it.
  void selectCup(CupManager& cup);
  /// Refills the empty slots.
  void GenerateNewCup();
  void SetOtherCup() { selectFirstFree(CupPositions); }
  void SetOtherCupPanel();
  /// Moves on from a cup that takes no more.
  void CheckForNewCup();
  /// Brings the choice of cup to the panel that is shown.
  void checkPanel();

  /// Takes a note with that code off the board, if there is one. Its slot is free after that many seconds.
  bool takeNote(const std::string& code, float seconds);
  /// The waste mark over a cup, and its sound.
  void showWaste(const CupManager& cup);
  static void forgetIngredients();

  void onCreate() override { instance = this; }
  void onFrame() override;

 private:
  void startRound() override;
  void nextQuestion() override;
  void playFrame() override;
  void endRound() override;

  void OrderManager();
  void _checkCupPanel();
  void showPanel(int panel, const Controller& slide);
  void showRack(int panel) { Rack->setActive(!PanelCups[panel].empty()); }
  CupManager& placeCup(Node& slot) const { return instantiate(CupPrefab, slot).get<CupManager>(); }
  bool selectFirstFree(const Slots& slots);
  void unselectCups();
  bool currentCupIsFull() const { return CurrentCup && CurrentCup->_ingredients2; }

  float OSpeed = 0;
  int LevelID = 0;
  Ref<Node> Rack;
  std::optional<int> _panel;  ///< From 0. A level of three panels marks none before the first switch.
};
