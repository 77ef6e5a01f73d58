/*
 * Builds a level select screen in two steps. buildLevelSelectScene lays out the title, the back
 * button and a card on which every tile looks locked; the caller then uses openFace and addMarker
 * on the tiles it chooses. Faces and markers are children of a tile, so the tile keeps its own
 * lock and number underneath. The card's height follows from the number of levels, and the
 * picture, text and grid are placed from it.
 */
#include "games/attention/level_select_scene.h"

#include "games/frame/scene.h"

using namespace widgets;

namespace attention {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kTileSize{186, 186};
constexpr Vec2 kTilePitch{218, 214};
constexpr float kTileRadius = 44;
constexpr float kTileLip = 12;

constexpr Vec2 kPictureSize{780, 600};
constexpr Vec2 kDetailSize{860, 150};
constexpr float kPadding = 44;
constexpr float kCardY = -70;

Node& lockedTile(Node& grid, int level, Vec2 at) {
  const std::string number = std::to_string(level);
  Node& tile = box(grid, number, at, kTileSize, theme::kMist, kTileRadius).node();
  icon(tile, "lock", {0, 28}, 80, theme::kSoftInk.lighter(0.25f));
  label(tile, "Number", number, {0, -48}, {kTileSize.x, 60}, theme::kBodySize, theme::kSoftInk);
  return tile;
}

}  // namespace

Node& LevelSelectScene::openFace(int level, std::string name) const {
  Image& face = box(tile(level), std::move(name), {0, 0}, kTileSize, color, kTileRadius);
  face.lip = kTileLip;
  face.lipColor = color.darker(0.25f);
  label(face.node(), "Number", std::to_string(level), {0, kTileLip / 2}, kTileSize, theme::kTitleSize, theme::kWhite);
  return face.node();
}

void LevelSelectScene::addMarker(int level) const {
  constexpr float kRim = 10;
  // The radius grows by the rim as well, 44 + 10, so that the frame's corners run parallel to the
  // tile's.
  Image& frame = box(tile(level), "Current", {0, 0}, kTileSize + 2 * kRim, theme::kClear, kTileRadius + kRim);
  frame.outline = kRim;
  frame.outlineColor = theme::kGold;
  picture(frame.node(), "Star", "marks/medal", kTileSize / 2.0f - kRim, Vec2(72));
  frame.node().setActive(false);
}

LevelSelectScene buildLevelSelectScene(Node& root, std::string_view game, int levels, const Caption& detail) {
  const catalog::Game& entry = catalog::game(game);
  Node& screen = stage(root, settingOf(game));
  title(screen, entry.title);
  Button& back = roundButton(screen, "btnBack", "back", theme::kHudLeft);

  // Rounds up, so that a last row that is not full still gets its height: 11 levels give 14 / 4 =
  // 3 rows.
  const int rows = (levels + kColumns - 1) / kColumns;
  const float gridHeight = kTilePitch.y * static_cast<float>(rows);
  // Half the card's height, as places are measured from its centre. The four paddings are one and
  // a half above the picture, a half on either side of the text and one and a half below the grid.
  // Three rows give (600 + 150 + 642 + 176) / 2 = 784.
  const float top = (kPictureSize.y + kDetailSize.y + gridHeight + 4 * kPadding) / 2;
  Node& sheet = card(screen, "Card", {0, kCardY}, {theme::kContentWidth, 2 * top}).node();
  const float pictureBottom = top - 1.5f * kPadding - kPictureSize.y;
  picture(sheet, "Picture", "cards/" + entry.art, {0, pictureBottom + kPictureSize.y / 2}, kPictureSize);
  Text& text = label(sheet, "txtDet", detail, {0, pictureBottom - (kPadding + kDetailSize.y) / 2}, kDetailSize,
                     theme::kBodySize, theme::kSoftInk);

  LevelSelectScene made{{}, text, back, catalog::categories()[catalog::Attention].color};
  Node& grid = group(sheet, "Levels", {0, 1.5f * kPadding + gridHeight / 2 - top});
  // Tiles go in by rising level, since tile() finds level n at index n - 1.
  for (int place = 0; place < levels; ++place) {
    made.tiles.emplace_back(lockedTile(grid, place + 1, gridCell(place, kColumns, rows, kTilePitch)));
  }
  return made;
}

}  // namespace attention
