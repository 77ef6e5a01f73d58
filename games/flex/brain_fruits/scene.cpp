/*
 * Builds the fruit round: a plate with every food stacked hidden on the same spot, the strip of
 * vowels, the hidden name label and the yes and no buttons. The manager is made first, because the
 * round frame and the buttons are tied to it. It then shows one food at a time by switching these
 * nodes on and off.
 */
#include "games/frame/scene.h"

#include <cctype>

#include "games/flex/brain_fruits/brain_fruits.h"

using namespace widgets;

namespace brain_fruits {
namespace {

// Each name must begin with a capital, since only upper-case vowels count: "apple" would be judged
// as having none.
constexpr std::array kFoods{"Almond",    "Apple",      "Artichoke", "Asparagus", "Avocado", "Egg",   "Eggplant",
                            "Ice Cream", "Olive",      "Onion",     "Orange",    "Banana",  "Bread", "Burger",
                            "Carrot",    "Cheese",     "Cherry",    "Coconut",   "Grapes",  "Lemon", "Pineapple",
                            "Pizza",     "Strawberry", "Tomato",    "Watermelon"};
constexpr Vec2 kPlateAt{0, 160};
constexpr Vec2 kMarkAt{330, 450};

/// "Ice Cream" is drawn by "pictograms/ice_cream".
Sprite pictogramOf(std::string name) {
  // `std::tolower` is defined only for unsigned char values and EOF, so names must stay plain
  // ASCII.
  for (char& letter : name) letter = letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
  return "pictograms/" + name;
}

void addVowels(Node& canvas) {
  constexpr Vec2 kSize{560, 108};
  Node& strip = box(canvas, "Vowels", {0, -480}, kSize, theme::kInk, kSize.y / 2).node();
  label(strip, "Label", "A    E    I    O    U", {0, 0}, kSize, 60, theme::kWhite);
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_BrainFruits>();
  const RoundScene scene =
      buildRound(root, game, {.backdrop = backdropOf("BrainFruits"), .markOffset = kMarkAt / 2.0f});
  prompt(scene.canvas, &Texts::Is_the_first_letter_of_its_name_vowel);

  Node& plate = picture(scene.canvas, "Plate", "games/brain_fruits/plate", kPlateAt, {768, 792}).node();
  const Controller served = animations::popIn(0.2f);
  for (const char* name : kFoods) {
    // The node's name doubles as the answer: for "Egg" the manager reads E, so yes is right.
    Node& food = picture(plate, name, pictogramOf(name), {0, 8}, Vec2(460)).node();
    food.add<Animator>(served);
    food.setActive(false);
    game.StartFoods.emplace_back(food);
  }

  Text& name = label(scene.canvas, "txtFoodName", "", {0, -310}, {theme::kContentWidth, 140}, 108);
  name.node().add<Animator>(served);
  name.node().setActive(false);
  game.txtFoodName = name;
  addVowels(scene.canvas);

  const YesNo answers = yesNoButtons(scene.canvas);
  answers.yes.onClick(game, &GameManager_BrainFruits::btnYes);
  answers.no.onClick(game, &GameManager_BrainFruits::btnNo);
}

}  // namespace brain_fruits
