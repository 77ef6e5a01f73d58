/*
 * Keeps a menu's mute flag, the audio pause and the two sound buttons in step, and passes quitting
 * and links on to the device.
 */
#include "games/legacy/menus.h"

#include "engine/services/services.h"
#include "shell/addresses.h"

void LegacyMenu::Sound() {
  mute_ = !mute_;
  setAudioPaused(mute_);
  showSoundButtons(mute_);
}

void LegacyMenu::Quit() { services().device.quit(); }

void LegacyMenu::onStart() {
  wake();
  mute_ = false;
  showSoundButtons(false);
}

void LegacyMenu::wake() {
  setTimeScale(1);
  setAudioPaused(false);
}

void LegacyMenu::showSoundButtons(bool muted) const {
  SoundOnButton->setActive(!muted);
  SoundOffButton->setActive(muted);
}

void LegacyMenu::RateUs() { services().device.openLink(addresses::kTolvani); }

void LegacyMenu::MoreGames() { services().device.openLink(addresses::kAllApps); }

void LegacyMenu::PrivacyPolicy() { services().device.openLink(addresses::kPrivacyPolicy); }

void MainMenu1::onStart() {
  wake();
  Mute = false;
}

void MenuManager::onFrame() {
  // The start of this menu is empty, so a Mute kept from an earlier visit reaches the new scene's
  // source here.
  GameSound->get<AudioSource>().setEnabled(!Mute);
  showSoundButtons(Mute);
}
