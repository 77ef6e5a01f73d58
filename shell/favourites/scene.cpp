/*
 * Builds the favourites drawer: the button that opens it, the list, the inactive stock of entries
 * and the hint for an empty list. The manager's node fields are filled in along the way, since it
 * works through them later. One entry is built for each game in the catalog and starts in the
 * stock; the manager moves it from there.
 */
#include "shell/favourites/favrite_manager.h"
#include "shell/scenes.h"
#include "widgets/widgets.h"

using namespace widgets;

namespace {

constexpr Vec2 kEntrySize{kDrawerInnerWidth, 190};
constexpr float kEntryPitch = 212;

/// Stands its node's children one under the other, and makes the node as tall as they are.
class Column : public Component {
  // Runs every frame, so the list closes up after the manager moves entries in or out, with no
  // call from it. Three entries make it 3 * 212 = 636 tall, and none make it 0.
  void onLateFrame() override {
    const int rows = node().childCount();
    node().sizeDelta.y = kEntryPitch * static_cast<float>(rows);
    for (int i = 0; i < rows; ++i) node().child(i).anchoredPosition = gridCell(i, 1, rows, Vec2(kEntryPitch));
  }
};

// The entry is named after its game, because the manager finds it by that name. Its category's
// page picks both the caption and the play handler, and its index there is the game number handed
// over.
void entry(FavriteManager& favourites, const catalog::Game& game) {
  const int page = catalog::pageOf(game.category).value_or(0);
  Node& row = box(*favourites.FavButtons, game.name, {0, 0}, kEntrySize, theme::kMist, 40).node();
  picture(row, "Picture", "cards/" + game.art, {120 - kEntrySize.x / 2, 0}, {203, 156});
  const Vec2 textSize{kEntrySize.x - 270, 100};
  label(row, "Title", game.title, {115, 26}, textSize, 50).align = Align::Left;
  label(row, "Category", catalog::categories()[page].caption, {115, -46}, {textSize.x, 48}, 36, theme::kSoftInk).align =
      Align::Left;
  followReadingDirection(row);
  row.add<Animator>(animations::pulse(0.35f, 1.06f)).setEnabled(false);
  tappable(row)
      .onClick(favourites, GameStarter::kPlayGame[page], catalog::indexOf(game.category, game.name).value_or(0))
      .onLongPress = [&favourites] { favourites.AddtoFavrite(); };
}

}  // namespace

void buildFavouritesPanel(Node& canvas, FavriteManager& favourites) {
  // The controller is read on tap, not here, so the open button can be made before the drawer has
  // supplied FavPanel and its animations.
  const auto playing = [&favourites](Controller FavriteManager::*animation) {
    return [&favourites, animation] { favourites.FavPanel->get<Animator>().setController(favourites.*animation); };
  };
  roundButton(canvas, "btnFavourites", "star_outline", theme::kHudRight).onClick(playing(&FavriteManager::FavShowANim));

  const Drawer made = drawer(canvas, "FavPanel", Side::Right, playing(&FavriteManager::FavHideAnim));
  favourites.FavPanel = made.root;
  favourites.FavShowANim = made.opening;
  favourites.FavHideAnim = made.closing;
  Text& heading =
      label(made.sheet, "Heading", &Texts::Favourites, {-80, theme::kHudY}, {kDrawerInnerWidth - 160, 130}, 76);
  heading.align = Align::Left;
  followReadingDirection(heading.node());

  favourites.FavContent = scrollList(made.sheet, "Favourites", {0, -20}, {kDrawerInnerWidth + 50, 1500});
  favourites.FavContent->add<Column>();
  favourites.FavButtons = group(made.sheet, "FavButtons");
  favourites.FavButtons->setActive(false);
  for (const catalog::Game& game : catalog::games()) entry(favourites, game);

  const TextKey hint = &Texts::No_favourite_games_Long_press_on_a_game_to_make_it_favourite;
  favourites.FavDetTex = box(made.sheet, "FavDetTex", {0, -100}, {kDrawerInnerWidth, 1700}, theme::kPaper).node();
  label(made.sheet, "txtDetTmp", hint, {0, -860}, {kDrawerInnerWidth, 130}, 36, theme::kSoftInk);
  favourites.FavDetTex->setSiblingIndex(made.sheet.childCount());  // Over the short hint, which it says in full.
  icon(*favourites.FavDetTex, "star_outline", {0, 380}, 300, theme::kGold);
  label(*favourites.FavDetTex, "Label", hint, {0, 40}, {kDrawerInnerWidth, 320}, 50, theme::kSoftInk);
}
