/*
 * Declares the managers and menus of two copies of a number game and names the drop, burst and
 * keyboard classes each copy uses. The Copy argument gives each its own class-wide state: a burst
 * raises its copy's flag, and the manager bound to that flag adds a point and lowers it.
 */
#pragma once

#include "games/legacy/menus.h"
#include "games/legacy/numerical_rain/drops.h"
#include "games/legacy/numerical_rain/water.h"
#include "games/legacy/slowed_level.h"

namespace numerical_rain {

inline constexpr const char* kMenuScene = "NumericalRainMainMenu";
inline constexpr const char* kGameScene = "NumericalRainquiz";

/// Counts the bursts.
class Manager : public legacy::SlowedLevel {
 public:
  Ref<Text> scoretxt;
  int score = 0;

  void onStart() override;
  void onFrame() override;

 protected:
  explicit Manager(bool& scorecount) : scorecount_(scorecount) {}

 private:
  // A flag, not a count: bursts that start between two frames of the manager score one point
  // together.
  bool& scorecount_;
};

template <class Name>
class Menu : public NamedMenu<Name> {
 public:
  // Has to be set before Play, which uses it at once.
  Ref<Node> loadingpanel;

  Menu() : NamedMenu<Name>(kGameScene) {}

  void Play() override {
    loadingpanel->setActive(true);
    // Named with its class to call the base version; a plain Play() would call this override again
    // without end.
    LegacyMenu::Play();
  }
};

}  // namespace numerical_rain

// The first copy.

using NumericalRainCalculateAddition = numerical_rain::AdditionDrop<numerical_rain::Copy::First>;
using NumericalRainCalculateMinus = numerical_rain::SubtractionDrop<numerical_rain::Copy::First>;
using NumericalRainCalculateMultiply = numerical_rain::MultiplicationDrop<numerical_rain::Copy::First>;
using NumericalRainBurstImg = numerical_rain::Burst<numerical_rain::Copy::First>;
using NumericalRainMyKeyboard = numerical_rain::Keyboard<numerical_rain::Copy::First>;
using NumericalRainNewDrop = numerical_rain::Spawner;
using NumericalRainWaterCollide = numerical_rain::Water;

class NumericalRainGameManager : public numerical_rain::Manager {
 public:
  // The flag is class-wide, so the reference kept by the base stays valid for the manager's whole
  // life.
  NumericalRainGameManager() : Manager(*NumericalRainBurstImg::scorecount) {}

 private:
  void loadMenu() override { scenes().load(numerical_rain::kMenuScene); }
};

/// Keeps its `Mute` from visit to visit, although its start lets the sound be heard again.
class NumericalRainMainMenu : public numerical_rain::Menu<NumericalRainMainMenu> {
 public:
  void OnQuit() { Quit(); }

  void onStart() override;
  // Runs each frame, so the buttons show the kept Mute again after onStart has shown the sound as
  // on.
  void onFrame() override { showSoundButtons(Mute); }
};

// The second copy. Its pause brings an interstitial, and its menu has neither a sound switch nor a way to quit.

using CalculateAddition = numerical_rain::AdditionDrop<numerical_rain::Copy::Second>;
using CalculateMinus = numerical_rain::SubtractionDrop<numerical_rain::Copy::Second>;
using CalculateMultiply = numerical_rain::MultiplicationDrop<numerical_rain::Copy::Second>;
using BurstImg = numerical_rain::Burst<numerical_rain::Copy::Second>;
using MyKeyboard = numerical_rain::Keyboard<numerical_rain::Copy::Second>;
using NewDrop = numerical_rain::Spawner;
using WaterCollide = numerical_rain::Water;

class GameManagerRainDrop : public numerical_rain::Manager {
 public:
  GameManagerRainDrop() : Manager(*BurstImg::scorecount) {}

  void Pause() override;

 private:
  void loadMenu() override;
};

class MainMenuRainDrop : public numerical_rain::Menu<MainMenuRainDrop> {
 public:
  // Replaces the inherited start, which would also switch the sound buttons that this menu lacks.
  void onStart() override { wake(); }
};
