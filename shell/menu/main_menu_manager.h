#pragma once

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "shell/catalog.h"

/// The main menu: reopens the card that the player left, routes a chosen game to its scene, and works the panels.
class MainMenuManager : public Component {
 public:
  static inline Ref<MainMenuManager> instance;

  Ref<Node> OptionsButton;
  Ref<Node> OptionsPanel;
  Ref<Node> MoreGamesPanel;
  Ref<Node> LanguagePanel;
  Controller OptionsOpenAnim;
  Controller OptionsCloseAnim;
  Ref<Node> LoadingPanel;
  Template SoundManagerPrefab;
  Ref<Node> LevelContainer;  ///< The category carousel.
  Ref<Node> TwistGames, AttentionGames, MemoryGames, SpeedGames, FlexibilityGames, CalculationGames, ReflexGames;
  int tmpGameID = 0;  ///< The chosen game's index in its category.
  int CatID = 0;      ///< The category's number from 1, and after a game select the game's.
  std::string CatName;
  std::string SceneName;
  Ref<Node> ExitPanel;

  /// The game carousel of the category on that page.
  Ref<Node>& gamePanel(int page);

  void btnCatagorySelect();
  /// Shows the category's panel and routes its game of that index.
  void playGame(int page, int GameID);

  void btnGameSelectTwist() { selectGame(catalog::Twist); }
  void btnGameSelectAttention() { selectGame(catalog::Attention); }
  void btnGameSelectSpeed() { selectGame(catalog::Speed); }
  void btnGameSelectMemory() { selectGame(catalog::Memory); }
  void btnGameSelectFlexibility() { selectGame(catalog::Flex); }
  void btnGameSelectCalculations() { selectGame(catalog::Calculations); }
  void btnGameSelectReflex() { selectGame(catalog::Reflex); }
  void btnFishFeeding();
  void _gotoLevelafterAd();

  Routine LoadSelectedScene(std::string sceneName);
  Routine _gotoScene(std::string sceneName);
  void PlayGame(int sceneno);

  void btnBackTwist() { leaveCategory(catalog::Twist); }
  void btnBackAttention() { leaveCategory(catalog::Attention); }
  void btnBackSpeed() { leaveCategory(catalog::Speed); }
  void btnBackMemory() { leaveCategory(catalog::Memory); }
  void btnBackFlexibility() { leaveCategory(catalog::Flex); }
  void btnBackCalculations() { leaveCategory(catalog::Calculations); }
  void btnBackReflex() { leaveCategory(catalog::Reflex); }

  void btnOptionsShow();
  void btnOptionsHide();
  void ShowOpButton() { OptionsButton->setActive(true); }
  void btnMoreGames() { MoreGamesPanel->setActive(!MoreGamesPanel->activeInTree()); }
  void btnLanguagePanel() { LanguagePanel->setActive(!LanguagePanel->activeInTree()); }
  void btnChangeLanguage();
  void btnPrivacyPolicy();
  void btnExit() { ExitPanel->setActive(true); }
  void btnYesExit();
  void btnNoExit() { ExitPanel->setActive(false); }

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void reopen(int page, const std::string& game);
  void selectGame(int page);
  void passTutorialGate();
  void leaveCategory(int page);
};

/// Shows a loading panel for 3 seconds and then loads the scene: the way into a tutorial and out of it.
Routine loadBehindPanel(Ref<Node> panel, std::string sceneName);

/// The operations that start a game by its index in its category.
class GameStarter : public Component {
 public:
  void PlayGameTwist(int GameID) { play(catalog::Twist, GameID); }
  void PlayGameAttention(int GameID) { play(catalog::Attention, GameID); }
  void PlayGameSpeed(int GameID) { play(catalog::Speed, GameID); }
  void PlayGameMemory(int GameID) { play(catalog::Memory, GameID); }
  void PlayGameFlexibility(int GameID) { play(catalog::Flex, GameID); }
  void PlayGameCalculations(int GameID) { play(catalog::Calculations, GameID); }
  void PlayGameRelex(int GameID) { play(catalog::Reflex, GameID); }

  /// Those operations by the category's page.
  static constexpr std::array kPlayGame{&GameStarter::PlayGameTwist,       &GameStarter::PlayGameAttention,
                                        &GameStarter::PlayGameSpeed,       &GameStarter::PlayGameMemory,
                                        &GameStarter::PlayGameFlexibility, &GameStarter::PlayGameCalculations,
                                        &GameStarter::PlayGameRelex};

 protected:
  virtual void play(int page, int GameID) { MainMenuManager::instance->playGame(page, GameID); }
};

/// What the buttons of the game cards call.
class GamePlayHandler : public GameStarter {
 public:
  void PlayGame(int sceneno) { MainMenuManager::instance->PlayGame(sceneno); }
};
