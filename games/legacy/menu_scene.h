#pragma once

#include "games/legacy/menus.h"
#include "widgets/widgets.h"

namespace legacy {

struct MenuLook {
  std::string title;
  std::string description;
  widgets::Backdrop backdrop;
  Sprite illustration;  ///< Of the shape of those in `assets/pictures/cards/`.
  bool soundSwitch = true;
};

/// A whole menu scene, with music: a card with "btnPlay", the sound switch, the three links and, where `quit` is
/// given, "btnExit". Returns its canvas.
Node& buildMenu(Node& root, LegacyMenu& menu, const MenuLook& look, const Button::Action& quit = {});

/// "QuitPanel".
Node& quitPanel(Node& canvas, const Button::Action& yes, const Button::Action& no);

/// The whole scene of an `AskingMenu`.
template <class Menu>
void buildAskingMenu(Node& root, const MenuLook& look) {
  auto& menu = root.addChild("Menu").add<Menu>();
  Node& canvas = buildMenu(root, menu, look, [&menu] { menu.OnQuit(); });
  menu.PanelQuit = quitPanel(canvas, std::bind_front(&Menu::OnYes, &menu), std::bind_front(&Menu::OnNo, &menu));
}

}  // namespace legacy
