#include "games/frame/scene.h"

#include "games/twist/number_sequence/board.h"
#include "games/twist/number_sequence/number_sequence.h"

using namespace widgets;

namespace number_sequence {
namespace {

/// Deeper than the game's own colour, on which the paper of the pause button would be lost.
constexpr Color kBackdrop = Color::hex(0xF5E9C4);
constexpr Color kFrame = Color::hex(0x4A3799);
constexpr Color kWell = Color::hex(0x32246F);
constexpr Color kTile = Color::hex(0xE9E2FF);
constexpr Color kTileLip = Color::hex(0xB4A8E0);
constexpr Color kHomeLip = Color::hex(0x3ED07C);
constexpr Color kDigits = Color::hex(0x3B2A85);
constexpr Color kChoice = Color::hex(0x7456D8);

/// All cells together. With these two, every centre is a round number of thousandths of a world unit.
constexpr float kGridSide = 4.68f * kWorldUnit;
constexpr Vec2 kBoardAt{0, -0.5f * kWorldUnit};
constexpr float kTileGap = 14;

float pitchOf(int side) { return kGridSide / static_cast<float>(side); }
Vec2 cellOf(int index, int side) { return gridCell(index, side, side, Vec2(pitchOf(side))); }

/// A tile is gold while it glides, has a green edge at home, and shakes its head when it cannot move.
class TileLook : public Component {
  void onPointerDown() override {
    node().child(0).get<Animator>().play(node().get<MoveablePiece>()._move ? "slide" : "shake");
  }

  void onLateFrame() override {
    const auto& piece = node().get<MoveablePiece>();
    auto& face = node().child(0).get<Image>();
    face.color = piece._move ? theme::kGold : kTile;
    face.lipColor = piece._move ? theme::kGold.darker(0.25f) : piece._set() ? kHomeLip : kTileLip;
  }
};

/// A board goes the moment that it is solved; its picture takes its place, so that the player sees the result.
class LeavesPicture : public Component {
 public:
  explicit LeavesPicture(Node& picture) : picture_(picture) {}

 private:
  void onDisable() override { picture_->setActive(true); }

  Ref<Node> picture_;
};

/// The frame with its empty cells; inactive.
Node& tray(Node& canvas, const std::string& name, int side) {
  Node& node = group(canvas, name, kBoardAt);
  node.setActive(false);
  Image& frame = box(node, "Frame", {0, -8}, {theme::kContentWidth, theme::kContentWidth + 16}, kFrame, 72);
  frame.lip = 16;
  frame.lipColor = kWell;
  box(node, "Well", {0, 0}, Vec2(kGridSide + kTileGap), kWell, pitchOf(side) * 0.16f + kTileGap);
  return node;
}

Image& face(Node& parent, int index, int side, Vec2 at) {
  const float pitch = pitchOf(side);
  Image& image = box(parent, "Face", at, Vec2(pitch - kTileGap), kTile, pitch * 0.16f);
  image.lip = 14;
  image.lipColor = kHomeLip;
  label(image.node(), "Number", std::to_string(index + 1), {0, 7}, Vec2(pitch - kTileGap), pitch * 0.5f, kDigits);
  return image;
}

/// When a wave that runs over the board from its top left gets to that cell.
float waveTime(int index, int side) {
  const int steps = index / side + index % side;
  return 0.12f * static_cast<float>(steps) / static_cast<float>(side - 1);
}

Node& solvedPicture(Node& canvas, int side) {
  Node& node = tray(canvas, "Solved", side);
  const int tiles = side * side - 1;
  for (int index = 0; index < tiles; ++index) {
    const float from = waveTime(index, side);
    face(node, index, side, cellOf(index, side))
        .node()
        .add<Animator>(Clip().scale({{from, 1}, {from + 0.12f, 0.84f, Ease::Out}, {from + 0.3f, 1}}));
  }
  mark(node, "Tick", Mark::Right, cellOf(tiles, side), pitchOf(side) * 0.75f);
  return node;
}

Node& tile(Node& board, int index, int side) {
  Node& node = group(board, "Tile", cellOf(index, side), Vec2(pitchOf(side)));
  tapCollider(node);
  node.add<MoveablePiece>();
  node.add<TileLook>();

  // A tap may cut the other clips short, so each of them begins by undoing that.
  const auto whole = [](Clip clip) { return clip.scale({{0, 1}}); };
  Node& picture = face(node, index, side, {0, 0}).node();
  picture.add<AudioSource>();
  picture.add<Animator>(Controller(
      {animations::popIn(), whole(Clip("slide").angle({{0, 0}}).sound(0, "tap")), whole(animations::shake(0.25f))},
      {}));
  return node;
}

Node& board(Node& canvas, int side) {
  const std::string size = std::to_string(side);
  Node& node = tray(canvas, "Puzzle" + size + "x" + size, side);
  prompt(node, Caption::step(&Texts::Replace_the_numbers_with_the_missing_space), 660);
  label(node, "Goal", Caption::step(&Texts::Keep_rearranging_until_the_numbers_are_in_sequence), {0, -640},
        {theme::kContentWidth - 100, 170}, 48, kDigits);

  auto& manager = node.add<MoveablePieceManager>();
  manager.Diff = coordinateText(pitchOf(side) / kWorldUnit);
  const int tiles = side * side - 1;
  for (int index = 0; index < tiles; ++index) manager.AllSlots.emplace_back(tile(node, index, side));
  manager.EmptySlot = group(node, "EmptySlot", cellOf(tiles, side));
  // An odd number of entries makes an odd number of shuffle steps, and those never leave a board solved.
  if (tiles % 2 == 0) manager.AllSlots.push_back(manager.EmptySlot);
  node.add<LeavesPicture>(solvedPicture(canvas, side));
  return node;
}

/// A wide button with a small picture of the board, its size and the points that it starts with.
Button& sizeButton(Node& panel, const Size& size, float y) {
  constexpr float kPreview = 236;
  const std::string side = std::to_string(size.side);
  Button& choice = button(panel, "btn" + side + "x" + side, "", {0, y}, {theme::kContentWidth - 72, 340}, kChoice);
  Node& preview = box(choice.node(), "Preview", {-274, 6}, Vec2(kPreview + 28), kWell, 32).node();
  const float pitch = kPreview / static_cast<float>(size.side);
  for (int index = 0; index < size.side * size.side - 1; ++index) {
    Node& cell =
        box(preview, "Cell", gridCell(index, size.side, size.side, Vec2(pitch)), Vec2(pitch - 7), kTile, pitch * 0.18f)
            .node();
    if (size.side == kSizes[0].side) label(cell, "Digit", std::to_string(index + 1), {0, 0}, Vec2(pitch), 44, kDigits);
  }
  label(choice.node(), "Size", side + " × " + side, {140, 52}, {520, 160}, 128, theme::kWhite);
  icon(choice.node(), "star", {40, -70}, 64, theme::kGold);
  label(choice.node(), "Worth", std::to_string(size.startScore), {180, -70}, {200, 80}, 60, theme::kWhite);
  return choice;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_NumberSequence>();
  RoundScene scene = buildRound(root, game, {.backdrop = {kBackdrop}});
  game.MovesText = scene.pill("MovesText", &Texts::Moves, "0");

  Node& choices = group(scene.canvas, "puzzleButtons");
  game.puzzleButtons = choices;
  label(choices, "Title", &Texts::Sliding_Number_Puzzle, {0, 630}, {theme::kContentWidth, 170}, 80, kDigits);
  prompt(choices, Caption::step(&Texts::Select_the_puzzle_size), 450);
  for (int index = 0; index < std::ssize(kSizes); ++index) {
    sizeButton(choices, kSizes[index], 150 - 390 * static_cast<float>(index))
        .onClick(game, &GameManager_NumberSequence::btnPuzzle, index + 1);
    game._puzzle[index] = board(scene.canvas, kSizes[index].side);
  }
}

}  // namespace number_sequence
