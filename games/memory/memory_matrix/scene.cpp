/*
 * Builds the scene of the tile game and hands its parts to the controller. A plate of tiles is
 * made for each entry of kBoards, all inactive, so a trial only has to activate one instead of
 * building it. The plates, the tile badge and the bonus label hang from the scene's table, while
 * the tiles' taps lead back to the controller's On_click. The animation states set up here are the
 * names that the controller can play.
 */
#include <algorithm>

#include "games/memory/memory_matrix/memory_matrix.h"
#include "games/memory/round_scene.h"

using namespace widgets;

namespace memory_matrix {
namespace {

constexpr Color kBoardColor = Color::hex(0x4E2A28);
constexpr Vec2 kBoardCentre{0, -60};
constexpr Vec2 kBoardRoom{900, 1200};  ///< For the tiles, without the rim.
constexpr float kRim = 26;
constexpr float kLargestPitch = 280;
constexpr float kTileShare = 0.92f;
constexpr float kFootY = -810;
constexpr float kFlipSeconds = 0.26f;
constexpr float kLapSeconds = 0.7f;

constexpr const char* kPlain = "games/memory_matrix/tile";
constexpr const char* kLit = "games/memory_matrix/tile_lit";

// Narrows the tile to nothing in 0.13 s and widens it again by 0.26 s. The picture is swapped at
// the moment of zero width, so the change itself is not seen.
Clip turn(const char* state, Sprite from, Sprite to) {
  constexpr float kEdgeOn = kFlipSeconds / 2;
  return Clip(state)
      .scaleX({{0, 1}, {kEdgeOn, 0, Ease::In}, {kFlipSeconds, 1, Ease::Out}})
      .sprite({{0, from}, {kEdgeOn, to}});
}

std::vector<Ref<Node>> board(Node& table, Game_controller& game, const Board& shape) {
  const Vec2 cells{shape.columns, shape.rows};
  // The tightest of three limits wins and keeps the cells square: 2x2 gives min(280, 450, 600) =
  // 280, 4x5 gives min(280, 225, 240) = 225, and 6x8 gives 150 both ways.
  const float pitch = std::min({kLargestPitch, kBoardRoom.x / cells.x, kBoardRoom.y / cells.y});
  const Vec2 tileSize(pitch * kTileShare);
  const int tileCount = shape.columns * shape.rows;
  // "show" and "open" turn the same way but are separate states, because "show" leads on to
  // "close", while "open" has no way out in this table.
  const Controller states({turn("show", kPlain, kLit), turn("close", kLit, kPlain), turn("open", kPlain, kLit),
                           chaseFlash(tileCount, kLapSeconds)},
                          {{"show", "close", "bool"}, {"close", "open", "backtoopen"}});

  const std::string name = "_" + std::to_string(shape.columns) + "x" + std::to_string(shape.rows);
  // The rim comes on top of kBoardRoom: a 6x8 board has 900 x 1200 for its tiles and a plate of
  // 952 x 1252.
  Node& plate = box(table, name, kBoardCentre, cells * pitch + 2 * kRim, kBoardColor, 52).node();
  plate.setActive(false);
  plate.add<Animator>(Clip().alpha({{0.15f, 0}, {0.4f, 1}}));

  std::vector<Ref<Node>> tiles;
  for (int index = 0; index < tileCount; ++index) {
    Node& tile =
        picture(plate, "Tile", kPlain, gridCell(index, shape.columns, shape.rows, Vec2(pitch)), tileSize).node();
    box(tile, "Light", {0, 0}, tileSize, theme::kWhite.withAlpha(0.7f), tileSize.x / 5).node().alpha = 0;
    // Animator and taps both start switched off, so a tile lies plain and dead until each is
    // enabled.
    tile.add<Animator>(states).setEnabled(false);
    tappable(tile).onClick(game, &Game_controller::On_click).interactable = false;
    tiles.emplace_back(tile);
  }
  return tiles;
}

/// Says how many tiles there are to remember: first in the middle, then under the board.
Text& badge(Node& table) {
  constexpr float kSeconds = 0.35f;
  Node& face = card(table, "Badge", kBoardCentre, {480, 340}).node();
  face.setActive(false);
  label(face, "Unit", &Texts::TILES, {0, -96}, {440, 100}, 76, theme::kSoftInk);
  // The second state carries the badge from y -60 to -810 and shrinks it to about 250 x 177. No
  // transition leads there, so it has to be played by name.
  face.add<Animator>(Controller(
      {animations::popIn(),
       Clip("tile_animation").y({{0, kBoardCentre.y}, {kSeconds, kFootY}}).scale({{0, 1}, {kSeconds, 0.52f}})},
      {}));
  return label(face, "tile_no_text", "", {0, 56}, {440, 220}, 180);
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<Game_controller>();
  const MemoryScene scene = buildMemoryRound(root, game, backdropOf("MemoryMatrix"), [&game] { game.Restart(); });
  game.score_text = scene.linePill("score_text", 0);
  pulseOnChange(game.score_text->node(), 1.08f);
  game.trail_text = scene.linePill("trail_text", 1);
  prompt(scene.canvas, Caption::step(&Texts::When_the_cells_turn_again_click_the_cells));
  game.keep_tapping = scene.notice("keep_tapping", &Texts::Keep_Tapping).node().parent();

  // The boards keep the order of kBoards, so one index from boardFor fits both arrays.
  for (std::size_t index = 0; index < kBoards.size(); ++index) {
    game.boards[index] = board(scene.table, game, kBoards[index]);
  }
  game.tile_no_text = badge(scene.table);

  // Level with the badge's final place and to the right of it: the shrunken badge reaches x 125,
  // and this label begins at 145.
  game.additional_score_text =
      label(scene.table, "additional_score_text", "", {315, kFootY}, {340, 130}, 96, theme::kGold);
  game.additional_score_text->node().setActive(false);
  game.additional_score_text->node().add<Animator>(animations::popIn());

  game.pink_sprite = kLit;
  game.cross_sprite = "games/memory_matrix/tile_wrong";
  game.Tick_sprite = "games/memory_matrix/tile_right";
  game.Croess_prefab = lastingMark(Mark::Wrong, 104);
  game.Tick_prefab = lastingMark(Mark::Right, 104);
}

}  // namespace memory_matrix
