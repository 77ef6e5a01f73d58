// The menu's small panels: options, language and exit.

#include "engine/engine.h"
#include "localization/app_localization_manager.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/rating/rating.h"
#include "shell/scenes.h"
#include "widgets/widgets.h"

using namespace widgets;

namespace {

// The rows that open the language and More Games panels leave the drawer open, so both panels need
// a higher order to appear over it.
constexpr int kAboveOptions = theme::kPanelOrder + 10;

struct Option {
  const char* name;
  const char* glyph;
  Color color;
  Caption caption;
  Button::Action action;
};

void optionsPanel(Node& canvas, MainMenuManager& menu) {
  const Option options[] = {
      {"btnLanguage", "globe", theme::kBlue, &Texts::Change_Language, [&menu] { menu.btnLanguagePanel(); }},
      {"btnMoreGames", "games", Color::hex(0x7456D8), &Texts::MoreGames, [&menu] { menu.btnMoreGames(); }},
      {"btnRateUs", "star", Color::hex(0xDB6A1B), &Texts::Rate_Us, [] { PopupView::instance->OnRatePopUp(); }},
      {"btnPrivacyPolicy", "shield", theme::kRight, "Privacy Policy", [&menu] { menu.btnPrivacyPolicy(); }},
      {"btnQuit", "power", theme::kWrong, &Texts::Quit_Game, [&menu] { menu.btnExit(); }},
  };
  const Drawer made = drawer(canvas, "OptionsPanel", Side::Left, [&menu] { menu.btnOptionsHide(); });
  menu.OptionsPanel = made.root;
  menu.OptionsOpenAnim = made.opening;
  menu.OptionsCloseAnim = made.closing;

  picture(made.sheet, "Logo", "promo/tolvani", {0, 610}, Vec2(280));
  label(made.sheet, "Name", &Texts::Tolvani_Brain_Games, {0, 390}, {kDrawerInnerWidth, 90}, theme::kHeadingSize);
  float y = 390;
  for (const Option& option : options) {
    // y drops before it is used, so the five rows sit at 194, -2, -198, -394 and -590; a height of
    // 168 at a step of 196 leaves 28 between them.
    Node& row = box(made.sheet, option.name, {0, y -= 196}, {kDrawerInnerWidth, 168}, theme::kMist, 48).node();
    // In a row of width W the label's left edge is 70 - (W - 200) / 2 = 170 - W / 2, clear of the
    // badge centred at 86 - W / 2.
    label(row, "Label", option.caption, {70, 0}, {kDrawerInnerWidth - 200, 150}, 54).align = Align::Left;
    Node& badge = disc(row, "Badge", {86 - kDrawerInnerWidth / 2, 0}, 116, option.color).node();
    icon(badge, option.glyph, {0, 0}, 70, theme::kWhite);
    followReadingDirection(row);
    tappable(row).onClick(option.action);
  }
}

Node& languagePanel(Node& canvas, MainMenuManager& menu) {
  constexpr int kColumns = 2;
  constexpr Vec2 kPitch{444, 152};
  const auto languages = AppLocalizationManager::languages();
  const int rows = static_cast<int>(languages.size()) / kColumns;

  const Panel made = panel(canvas, "LanguagePanel", {theme::kContentWidth, 1760}, kAboveOptions);
  label(made.card, "Heading", &Texts::Change_Language, {0, 770}, {880, 130}, 76);
  Node& list = scrollList(made.card, "Languages", {0, 30}, {kPitch.x * kColumns, 1300});
  list.sizeDelta.y = kPitch.y * static_cast<float>(rows);

  const std::string current = prefs().getString(kCurrentLanguageKey);
  for (int i = 0; i < std::ssize(languages); ++i) {
    const auto& language = languages[i];
    const bool chosen = current == language.name;
    const Vec2 at = gridCell(i, kColumns, rows, kPitch);
    Button& choice = button(list, language.name, language.ownName, at, kPitch - Vec2{20, 16},
                            chosen ? theme::kBlue.darker(0.08f) : theme::kMist, 46);
    // Counts on the label being the button's first child. The name is written in its own language,
    // so its text is tagged with that one and not with the menu's.
    choice.node().child(0).get<Text>().language = language.tag;
    // The name is stored first, because btnChangeLanguage takes no argument. It is captured by
    // value, as the loop's variables are gone by the time of a tap.
    choice.onClick([name = language.name] { prefs().setString(kCurrentLanguageKey, name); })
        .onClick(menu, &MainMenuManager::btnChangeLanguage);
    // Brings the chosen row to the middle of the view: with a list of 1520 in a view of 1300, a
    // button at y -76 gives 110 + 76 = 186.
    if (chosen) list.anchoredPosition.y = (list.size().y - list.parent()->size().y) / 2 - at.y;
  }
  // The handler is a toggle, so the one that opens the panel also closes it.
  button(made.card, "btnClose", &Texts::CLOSE, {0, -745}, {560, 150}, theme::kSoftInk)
      .onClick(menu, &MainMenuManager::btnLanguagePanel);
  return made.root;
}

}  // namespace

void buildMenuPanels(Node& canvas, MainMenuManager& menu) {
  optionsPanel(canvas, menu);
  menu.LanguagePanel = languagePanel(canvas, menu);
  menu.MoreGamesPanel = buildMoreGamesPanel(canvas, menu);
  // buildMoreGamesPanel sets no order, so it is raised here.
  menu.MoreGamesPanel->sortingOrder = kAboveOptions;
  menu.ExitPanel =
      menuPanel(canvas, "ExitPanel",
                {"power", theme::kWrong, &Texts::QUIT_GAME, &Texts::Are_you_sure_you_want_exit, theme::kPauseOrder},
                {{"btnYes", &Texts::Yes, theme::kWrong, [&menu] { menu.btnYesExit(); }},
                 {"btnNo", &Texts::No, theme::kBlue, [&menu] { menu.btnNoExit(); }}});
}
