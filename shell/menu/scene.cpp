// The menu's two levels of cards: the categories, and each category's games.

#include "shell/carousel/scene.h"

#include "engine/engine.h"
#include "shell/favourites/favrite_manager.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/rating/rating.h"
#include "shell/routing_keys.h"
#include "shell/scenes.h"
#include "shell/sound_manager.h"
#include "widgets/widgets.h"

using namespace widgets;

namespace {

constexpr float kCardWidth = 860;
constexpr float kTextWidth = 760;
constexpr Vec2 kMainButton{640, 180};

// Indexed by the category's page, like GameStarter::kPlayGame, so both tables must keep the same
// order: entry 2 is Speed in each.
constexpr std::array kBackButtons{&MainMenuManager::btnBackTwist,       &MainMenuManager::btnBackAttention,
                                  &MainMenuManager::btnBackSpeed,       &MainMenuManager::btnBackMemory,
                                  &MainMenuManager::btnBackFlexibility, &MainMenuManager::btnBackCalculations,
                                  &MainMenuManager::btnBackReflex};

/// Shows the star of a game that is a favourite.
class FavouriteBadge : public Component {
  // The card is looked up by name in each late frame, so the mark follows changes to FavContent
  // without being told. A favourite's node must bear the game's name to be found.
  void onLateFrame() override {
    node().child("Favourite").setActive(FavriteManager::Instance->FavContent->findChild(node().name) != nullptr);
  }
};

void categoryCard(Node& page, const catalog::Category& category, const Button::Action& select) {
  gradient(page, category.color);
  Node& face = card(page, category.name, {0, 100}, {kCardWidth, 1140}).node();
  tappable(face).onClick(select);
  picture(face, "Picture", "categories/" + category.art, {0, 200}, Vec2(600));
  label(face, "Title", category.caption, {0, -190}, {kTextWidth, 130}, 100);
  if (category.description) {
    label(face, "Description", category.description, {0, -380}, {kTextWidth, 240}, 46, theme::kSoftInk).verticalAlign =
        VerticalAlign::Top;
    return;
  }
  // The first title is centred at -290 with its top at -261, about where a description would
  // begin. Five titles end at -551, inside the card's lower edge at -570; a sixth would pass it.
  float y = -232;
  for (const catalog::Game& game : catalog::gamesOf(category.name)) {
    label(face, "Description", game.title, {0, y -= 58}, {kTextWidth, 58}, 46, theme::kSoftInk);
  }
}

void categoryCarousel(Node& canvas, MainMenuManager& menu) {
  // Shared by the card and the SELECT button. CallAds shows no ad: it advances the cycle that now
  // and then asks for a rating, and is skipped when there is no ShowAd.
  const Button::Action select = [&menu] {
    menu.btnCatagorySelect();
    if (ShowAd::Instance) ShowAd::Instance->CallAds();
  };
  Node& node = buildCarousel(canvas, "LevelContainer", catalog::kCategoryCount, {.arrowsY = 110, .dotsY = -545},
                             [&](Node& page, int i) { categoryCard(page, catalog::categories()[i], select); })
                   .node();
  // A function and not a colour, since the surround has to follow the page that the carousel is
  // on.
  surroundWith(node,
               [&carousel = node.get<ScrollSnapRect>()] { return catalog::categories()[carousel._currentPage].color; });
  title(node, &Texts::Tolvani_Brain_Games).fontSize = 58;
  button(node, "btnSelect", &Texts::SELECT, {0, -740}, kMainButton, theme::kInk).onClick(select);
  menu.OptionsButton =
      roundButton(node, "btnOptions", "menu", theme::kHudLeft).onClick(menu, &MainMenuManager::btnOptionsShow).node();
  menu.LevelContainer = node;
}

void bestPlate(Node& face, const char* name, TextKey caption, const std::string& value, float x) {
  Node& plate = box(face, name, {x, -352}, {380, 128}, theme::kMist, 40).node();
  label(plate, "Caption", caption, {0, 32}, {368, 42}, theme::kSmallSize, theme::kSoftInk);
  label(plate, "Value", value, {0, -22}, {360, 60}, 48);
}

/// "38 Correct", but "Level 4"; a dash until the game has been played.
std::string bestLine(const std::string& key, TextKey unit) {
  if (!prefs().has(key)) return "–";
  const int best = prefs().getInt(key);
  if (!unit) return std::to_string(best);
  // Units are compared as member pointers, so the test does not depend on the language. For these
  // two the word comes before the number; the others go through countLine.
  const bool isRank = unit == &Texts::Level || unit == &Texts::TRIAL;
  return isRank ? joinLine({texts().*unit, " ", std::to_string(best)}) : countLine(best, texts().*unit);
}

void bestPlates(Node& face, const catalog::Game::Best& best) {
  if (best.key.empty()) return;
  // Two plates of 380 centred at 200 and -200 leave 20 between them, and a single one sits in the
  // middle. Below, a positive x also means that there is a top score.
  const float x = best.topScoreKey.empty() ? 0 : 200;
  bestPlate(face, "BestStat", &Texts::Best_Stat, bestLine(best.key, best.unit), x);
  if (x > 0) bestPlate(face, "BestScore", &Texts::Best_Score, bestLine(best.topScoreKey, nullptr), -x);
}

void gameCard(Node& page, const catalog::Game& game, const Button::Action& play) {
  Node& face = card(page, game.name, {0, -10}, {kCardWidth, 1380}).node();
  picture(face, "Picture", "cards/" + game.art, {0, 350}, {780, 600});
  label(face, "Title", game.title, {0, -32}, {kTextWidth + 20, 116}, theme::kTitleSize);
  label(face, "Description", Caption::step(game.description), {0, -178}, {kTextWidth + 20, 176}, theme::kBodySize,
        theme::kSoftInk);
  bestPlates(face, game.best);
  // FavouriteBadge finds this child by its name, so the two must agree. It starts hidden, and the
  // badge then decides.
  picture(face, "Favourite", "marks/medal", {350, 620}, Vec2(130)).node().setActive(false);
  face.add<FavouriteBadge>();

  Button& start = button(face, "START", &Texts::START, {0, -545}, kMainButton, theme::kRight);
  // START lies over the card, so both controls get the same tap and long press. The card is
  // selected first because AddtoFavrite takes no argument to say which game is meant.
  for (Button* control : {&tappable(face), &start}) {
    control->onClick(play).onLongPress = [&face] {
      select(face);
      FavriteManager::Instance->AddtoFavrite();
    };
  }
}

void gameCarousel(Node& canvas, MainMenuManager& menu, GamePlayHandler& handler, int page) {
  const catalog::Category& category = catalog::categories()[page];
  const auto games = catalog::gamesOf(category.name);
  const auto fillPage = [&](Node& pageNode, int i) {
    // page and i are copied, as the tap comes long after the page is built. i is the game's place
    // in gamesOf and becomes the GameID that play hands to MainMenuManager::playGame.
    gameCard(pageNode, games[i], [&handler, page, i] { (handler.*GameStarter::kPlayGame[page])(i); });
  };
  Node& node = buildCarousel(canvas, category.name + "Games", static_cast<int>(games.size()),
                             {.arrowsY = 340, .dotsY = -790}, fillPage)
                   .node();
  // Made after the pages, so it has to move to the start of the child list to be drawn behind
  // them.
  gradient(node, category.color).setSiblingIndex(0);
  surroundWith(node, [color = category.color] { return color; });
  title(node, category.caption).fontSize = 76;
  // The category's own back handler is added first; the second puts the category carousel on this
  // page before showing it.
  roundButton(node, "btnBack", "back", theme::kHudLeft).onClick(menu, kBackButtons[page]).onClick([&menu, page] {
    // A carousel that has not been shown yet goes by its starting page.
    auto& categories = menu.LevelContainer->get<ScrollSnapRect>();
    categories.startingPage = page;
    categories.mySetPage(page);
    menu.LevelContainer->setActive(true);
  });

  const auto record = MenuReturnRecord::read();
  // Decides which carousel is open as the menu appears: the one whose category the return record
  // names, and none if show is false.
  node.setActive(record.show && record.category == category.name);
  menu.gamePanel(page) = node;
}

}  // namespace

void buildMainMenuScene(Node& root) {
  // First in the tree: its start must come before that of the carousels whose pages it chooses.
  Node& managers = root.addChild("MainMenuManager");
  auto& menu = managers.add<MainMenuManager>();
  auto& handler = managers.add<GamePlayHandler>();
  auto& favourites = managers.add<FavriteManager>();
  managers.add<PopupView>();
  menu.SoundManagerPrefab = SoundManager::build;

  root.addChild("Main Camera").add<Camera>();
  Node& layer = canvas(root, "Canvas");
  categoryCarousel(layer, menu);
  for (int page = 0; page < catalog::kCategoryCount; ++page) gameCarousel(layer, menu, handler, page);

  // Copied from the menu, so categoryCarousel must have filled LevelContainer before this.
  favourites.CategorySelector = menu.LevelContainer;
  buildFavouritesPanel(layer, favourites);
  buildMenuPanels(layer, menu);
  if (ShowAd::Instance) buildRatePanels(layer, *ShowAd::Instance);
  menu.LoadingPanel = loadingPanel(layer);
}
