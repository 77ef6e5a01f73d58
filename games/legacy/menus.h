#pragma once

#include "engine/engine.h"

/// An older project's own menu, with its sound switch. Derive from `NamedMenu`.
class LegacyMenu : public Component {
 public:
  Ref<Node> SoundOnButton;
  Ref<Node> SoundOffButton;

  virtual void Play() { scenes().load(firstScene_); }
  void RateUs();
  void MoreGames();
  void PrivacyPolicy();
  /// Silences every source, in this scene and the next, or lets them be heard again.
  void Sound();
  void Quit();

  /// Lets time run and switches the sound on.
  void onStart() override;

 protected:
  LegacyMenu(const char* firstScene, bool& mute) : firstScene_(firstScene), mute_(mute) {}

  /// Undoes what a game may have left behind: time runs and the audio pause is off.
  static void wake();
  void showSoundButtons(bool muted) const;

 private:
  const char* firstScene_;
  bool& mute_;
};

/// Gives each name a `Mute` of its own, which outlives the menu's scene.
template <class Name>
class NamedMenu : public LegacyMenu {
 public:
  static inline ClassWide<bool> Mute{false};

 protected:
  explicit NamedMenu(const char* firstScene) : LegacyMenu(firstScene, *Mute) {}
};

/// A menu that asks before it quits.
template <class Name>
class AskingMenu : public NamedMenu<Name> {
 public:
  Ref<Node> PanelQuit;

  void OnQuit() { PanelQuit->setActive(true); }
  void OnNo() { PanelQuit->setActive(false); }
  void OnYes() { this->Quit(); }

 protected:
  using NamedMenu<Name>::NamedMenu;
};

class MainMenu : public NamedMenu<MainMenu> {
 public:
  MainMenu() : NamedMenu("Level01") {}
};

class MainMenu1 : public NamedMenu<MainMenu1> {
 public:
  MainMenu1() : NamedMenu("Game") {}

  void OnExit() { Quit(); }

  /// Leaves the two sound buttons as the scene has them.
  void onStart() override;
};

/// The one menu that stays muted from visit to visit.
class MenuManager : public NamedMenu<MenuManager> {
 public:
  MenuManager() : NamedMenu("Level01") {}

  Ref<Node> GameSound;

  void OnPlay() { Play(); }
  void OnMenuButton() {}

  void onStart() override {}
  void onFrame() override;
};

class DivideFishMainMenu : public AskingMenu<DivideFishMainMenu> {
 public:
  DivideFishMainMenu() : AskingMenu("DivideTheFishLevel01") {}
};

class DivideFishMainMenu1 : public NamedMenu<DivideFishMainMenu1> {
 public:
  DivideFishMainMenu1() : NamedMenu("ShapeJudgementLevel011") {}
};

class BeachCharmMainMenu : public NamedMenu<BeachCharmMainMenu> {
 public:
  BeachCharmMainMenu() : NamedMenu("BeachCharmLevel01") {}

  void OnYes() { Quit(); }
};

class RemindMatrixMainMenu : public AskingMenu<RemindMatrixMainMenu> {
 public:
  RemindMatrixMainMenu() : AskingMenu("Level01") {}
};
