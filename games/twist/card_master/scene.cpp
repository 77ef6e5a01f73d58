/*
 * Lays out 24 cards and wires each to the manager. A card's outer node carries the tap, the flip
 * animator and the controller; its body holds the back and the face, which the flips address by
 * path, so the names Body, Back and Face must match those in build and FoundLook. The pictures on
 * the cards are left empty here, since GenCards deals them out.
 */
#include "games/frame/scene.h"

#include "games/twist/card_master/card_master.h"

using namespace widgets;

namespace card_master {
namespace {

// Columns times rows has to be even, as GenCards fills the cards in pairs.
constexpr int kColumns = 4;
constexpr int kRows = 6;
constexpr Vec2 kCardSize{207, 230};
constexpr Vec2 kPitch{240, 250};
constexpr Vec2 kGridAt{0, -160};
constexpr float kCorner = 27;
constexpr float kFlipSeconds = 0.22f;

/// No two of them have both the same outline and the same colour.
constexpr const char* kPictures[] = {"anchor",    "apple",      "avocado", "banana",   "bell",     "burger",
                                     "butterfly", "camera",     "car",     "carrot",   "cat",      "crab",
                                     "crown",     "dice",       "duck",    "grapes",   "guitar",   "house",
                                     "ice_cream", "key",        "kite",    "owl",      "mushroom", "rocket",
                                     "sailboat",  "teddy_bear", "turtle",  "umbrella", "whale",    "watermelon"};

/// Frames and ticks a card once its pair is found.
class FoundLook : public Component {
  void onLateFrame() override {
    if (!node().get<TwistCardsButtonController>().found) return;
    Node& face = node().child("Body/Face");
    face.child("Found").setActive(true);
    // The face keeps its size for the 0.22 seconds of a flip, swells to 1.12 by 0.32 and is back
    // to normal at 0.52.
    face.get<Animator>().setEnabled(true);
    setEnabled(false);
  }
};

/// Returns the picture on it.
Image& addFace(Node& body) {
  Node& face = card(body, "Face", {0, 0}, kCardSize, theme::kPaper, kCorner).node();
  face.setActive(false);
  // It waits for the second card of the pair to have turned.
  face.add<Animator>(
          Clip().scale({{kFlipSeconds, 1}, {kFlipSeconds + 0.1f, 1.12f, Ease::Out}, {kFlipSeconds + 0.3f, 1}}))
      .setEnabled(false);
  Image& image = picture(face, "Picture", {}, {0, 6}, Vec2(168));

  Image& frame = box(face, "Found", {0, 0}, kCardSize, theme::kClear, kCorner);
  frame.outline = 12;
  frame.outlineColor = theme::kRight;
  mark(frame.node(), "Tick", Mark::Right, kCardSize / 2.0f - 20.0f, 64);
  frame.node().setActive(false);
  return image;
}

TwistCardsButtonController& addCard(Node& grid, int index) {
  Node& node = group(grid, "Card" + std::to_string(index + 1), gridCell(index, kColumns, kRows, kPitch), kPitch);
  Node& body = group(node, "Body");
  // The cards are laid out one after the other while the counter runs.
  const float laid = 0.03f * static_cast<float>(index);
  // The last card, index 23, waits 0.69 seconds and has its full size at 0.94. The body has its
  // own animator for this, apart from the one that flips.
  body.add<Animator>(Clip().scale({{laid, 0}, {laid + 0.15f, 1.1f, Ease::Out}, {laid + 0.25f, 1}}));
  box(body, "Shadow", {0, -8}, kCardSize, theme::kShadow, kCorner);
  picture(body, "Back", "games/card_master/card_back", {0, 0}, kCardSize);

  // The controller looks for this animator on its own node when it starts.
  node.add<Animator>();
  node.add<AudioSource>();
  auto& controller = node.add<TwistCardsButtonController>();
  controller._icon = addFace(body);
  node.add<FoundLook>();
  tappable(node).onClick(controller, &TwistCardsButtonController::CardFlipAnim);
  return controller;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_CardMaster>();
  RoundScene scene = buildRound(root, game, {.backdrop = backdropOf("CardMaster")});
  game.MovesText = scene.pill("MovesText", &Texts::Moves, "0");
  game.hudTexts.clear();  // Both pills stay, so that the player sees the score being multiplied.
  prompt(scene.canvas, Caption::step(&Texts::Turn_one_card_and_match_it_with_its_pair), 680);

  // For 24 cards GenCards reads as far as entry 22, so these 30 are enough, and its shuffle lets
  // each of them come up.
  for (const char* name : kPictures) game._Icons.emplace_back(std::string("pictograms/") + name);
  const Controller faceUp = animations::flip("Body/Back", "Body/Face", kFlipSeconds, "Body").on("").sound(0, "tap");
  const Controller faceDown = animations::flip("Body/Face", "Body/Back", kFlipSeconds, "Body");
  Node& grid = group(scene.canvas, "Cards", kGridAt);
  for (int index = 0; index < kColumns * kRows; ++index) {
    TwistCardsButtonController& made = addCard(grid, index);
    // The animator starts with neither of these, and CardFlipAnim picks Flip1Anim unless that is
    // already set, so the first tap turns a card face up.
    made.Flip1Anim = faceUp;
    made.Flip2Anim = faceDown;
    game._allCards.emplace_back(made);
  }
}

}  // namespace card_master
