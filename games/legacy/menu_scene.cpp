/*
 * Lays out a menu scene and connects its buttons to a LegacyMenu. The button actions hold the menu
 * by reference, so it must live as long as they do, and they call its virtual Play, so a derived
 * menu can add to the start of a game.
 */
#include "games/legacy/menu_scene.h"

#include "games/legacy/sounds.h"

using namespace widgets;

namespace legacy {
namespace {

constexpr float kTextWidth = 780;

// Both buttons lie in the same place and share one action; which of them is active shows the
// current state.
void addSoundSwitch(Node& canvas, LegacyMenu& menu) {
  const Button::Action toggle = withTap([&menu] { menu.Sound(); });
  menu.SoundOnButton = roundButton(canvas, "btnSoundOn", "sound_on", theme::kHudRight).onClick(toggle).node();
  menu.SoundOffButton = roundButton(canvas, "btnSoundOff", "sound_off", theme::kHudRight).onClick(toggle).node();
  menu.SoundOffButton->setActive(false);
}

void addLink(Node& canvas, const char* name, const char* glyph, const char* caption, float x,
             const Button::Action& open) {
  // Plates 272 wide at -304, 0 and 304 leave 32 between them.
  Node& plate = box(canvas, name, {x, -750}, {272, 200}, theme::kPlate, 48).node();
  icon(plate, glyph, {0, 34}, 84, theme::kWhite);
  label(plate, "Label", caption, {0, -52}, {256, 52}, 36, theme::kWhite);
  tappable(plate).onClick(withTap(open));
}

}  // namespace

Node& buildMenu(Node& root, LegacyMenu& menu, const MenuLook& look, const Button::Action& quit) {
  Node& canvas = stage(root, look.backdrop);
  music(root);

  Node& face = card(canvas, "Card", {0, 65}, {880, 1310}).node();
  picture(face, "Illustration", look.illustration, {0, 305}, {780, 600});
  label(face, "Title", look.title, {0, -75}, {kTextWidth, 120}, theme::kTitleSize);
  label(face, "Description", look.description, {0, -235}, {kTextWidth, 180}, 46, theme::kSoftInk);
  button(face, "btnPlay", "PLAY", {0, -480}, {640, 180}, theme::kRight, theme::kHeadingSize).onClick(withTap([&menu] {
    menu.Play();
  }));

  // Without the switch, the menu's two button references stay unset, so its class must not call
  // showSoundButtons, as LegacyMenu::onStart does.
  if (look.soundSwitch) addSoundSwitch(canvas, menu);
  if (quit) roundButton(canvas, "btnExit", "power", theme::kHudLeft).onClick(withTap(quit));
  addLink(canvas, "btnRateUs", "star", "Rate Us", -304, [&menu] { menu.RateUs(); });
  addLink(canvas, "btnMoreApps", "games", "More Games", 0, [&menu] { menu.MoreGames(); });
  addLink(canvas, "btnPrivacyPolicy", "shield", "Privacy", 304, [&menu] { menu.PrivacyPolicy(); });
  return canvas;
}

Node& quitPanel(Node& canvas, const Button::Action& yes, const Button::Action& no) {
  // The actions are wrapped here because menuPanel is called directly and not through choicePanel.
  return menuPanel(canvas, "QuitPanel", {.glyph = "power", .color = theme::kWrong, .heading = "Quit the game?"},
                   {{"btnNo", "No", theme::kRight, withTap(no)}, {"btnYes", "Yes", theme::kSoftInk, withTap(yes)}});
}

}  // namespace legacy
