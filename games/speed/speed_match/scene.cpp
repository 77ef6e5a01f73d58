/*
 * Sets up one scene for two card games that differ in manager type, picture names and question.
 * build() gives the manager the card template, the clips, the pictures and the places, and wires
 * the yes and no buttons to it. No playing card is laid out here: CardMatchRound makes them from
 * the template as the round runs.
 */
#include "games/frame/scene.h"

#include "games/speed/speed_match/speed_match.h"

using namespace widgets;

namespace speed_match {
namespace {

constexpr int kPictures = 4;
constexpr Vec2 kCardSize{598, 690};
constexpr float kCardRadius = 78;
constexpr float kPictureSize = 470;
constexpr Vec2 kDeckAt{0, 200};
/// Between the deck and the answers: counter and marks hide no card there.
constexpr Vec2 kBelowDeck{0, -410};
/// The old card is gone at the moment when the new one shows its face.
constexpr float kLeaveSeconds = 0.12f;

// The sprite is captured by value, as the template outlives this call. "Face" and "Picture" must
// agree with CardMatchRound::kPicturePath, through which the empty picture is filled.
Template cardOf(Sprite back) {
  return [back](Node& parent) -> Node& {
    Node& node = group(parent, "Card");
    picture(node, "Back", back, {0, 0}, kCardSize);
    Node& face = card(node, "Face", {0, 0}, kCardSize, theme::kPaper, kCardRadius).node();
    picture(face, "Picture", {}, {0, 6}, Vec2(kPictureSize));
    node.add<Animator>();
    return node;
  };
}

/// Off to the left, over the card that takes its place.
Clip leaving() {
  // The x keys start at 0 because kDeckAt.x is 0; with the deck elsewhere, a leaving card would
  // jump. The lone scaleX key sets full width, even if the flip was cut short.
  return Clip("leave")
      .call(0, [](Node& node) { node.sortingOrder = 1; })
      .scaleX({{0, 1}})
      .x({{0, 0}, {kLeaveSeconds, -kStageWidth * 0.8f, Ease::Linear}})
      .active({{0, true}, {kLeaveSeconds, false}});
}

void build(Node& root, CardMatchRound& game, const std::string& pictureStem, TextKey question) {
  const RoundScene scene =
      buildRound(root, game, {.backdrop = backdropOf(game.rules.game), .wayOut = WayOut::Back, .markSize = 190});
  const std::string folder = "games/" + catalog::game(game.rules.game).art + "/";
  for (int i = 1; i <= kPictures; ++i) game.Cards.emplace_back(folder + pictureStem + std::to_string(i));
  game.CardPrefab = cardOf(folder + "card_back");
  // The flip lasts 0.24 s and is half done at 0.12 s, just when leaving() switches the old card
  // off.
  game.NewCardAnim = animations::flip("Back", "Face", 2 * kLeaveSeconds);
  game.CurrentCardAnim = leaving();

  game.DetailText = prompt(scene.hud, question);
  game.DetailText->setActive(false);
  game.StartingCounter->anchoredPosition = kBelowDeck;
  // This prompt hangs on the counter, which has just moved down by 410, so it is raised by 410 to
  // make up for that.
  prompt(*game.StartingCounter, Caption::step(&Texts::A_card_will_appear_on_the_screen)).anchoredPosition -= kBelowDeck;

  picture(scene.canvas, "Deck", folder + "card_back", kDeckAt + Vec2{52, -44}, kCardSize);
  const YesNo answers = yesNoButtons(scene.canvas);
  answers.yes.onClick(game, &CardMatchRound::btnYes);
  answers.no.onClick(game, &CardMatchRound::btnNo);
  game.NewCardPos = group(scene.canvas, "NewCardPos", kDeckAt);
  game.ResultAnimPos = group(scene.canvas, "ResultAnimPos", kBelowDeck);
}

}  // namespace

void buildSymbols(Node& root) {
  build(root, root.addChild("Manager").add<GameManager_SpeedMatch>(), "symbol_",
        &Texts::Does_this_symbol_match_the_previous_symbol);
}

void buildSpatial(Node& root) {
  build(root, root.addChild("Manager").add<GameManager_SpatialSpeedMatch>(), "place_",
        &Texts::Choose_quickly_whether_the_place);
}

}  // namespace speed_match
