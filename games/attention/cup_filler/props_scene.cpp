/*
 * Builds the café's machines, cups, order notes and waste marks as trees of nodes and wires them
 * to the components that run them. buildMachine() returns the holder that becomes the slot for
 * buildCup(), so a cup stands inside its machine's tree and takes on its scale. Cups and notes
 * share ingredientRow(), whose pictures all start hidden. The nodes that change during play, such
 * as glasses, streams and rows, are handed to CupManager as references.
 */
#include "games/attention/cup_filler/props_scene.h"

#include <cctype>

#include "games/attention/cup_filler/cup_fill_manager.h"
#include "games/attention/cup_filler/cup_filler.h"
#include "widgets/widgets.h"

using namespace widgets;

namespace cup_filler {
namespace {

// In the machine's own units, before its scale. The button covers heights 49 to 219 and the cup,
// 200 tall around -90, ends at 10, so their tap areas do not overlap.
constexpr Vec2 kButtonAt{0, 134};
constexpr Vec2 kButtonReach{230, 170};  ///< Nearly all of the machine's head takes the tap.
constexpr Vec2 kCupAt{0, -90};
constexpr Vec2 kCupSize{200, 200};
constexpr float kStreamSpeed = 3;

// The streams run in front of the glass and behind the coffee.
constexpr int kStreamOrder = 1;
constexpr int kCoffeeOrder = 2;

// The art's base name and the heights of its two coffee pictures. glass() appends "_coffee",
// "_front" and "_overflow" to the name, so each glass needs four pictures.
struct Glass {
  const char* art;
  float coffeeY;
  float overflowY;
};

constexpr Glass kSmallGlass{"cup_small", -30, -27};
constexpr Glass kLargeGlass{"cup_large", -3, 0};

/// Keeps the frame around a cup for as long as a second ingredient would go into it.
class StillCurrent : public Component {
  void onLateFrame() override {
    const auto& cup = node().parent()->get<CupManager>();
    node().get<Image>().setEnabled(cup.halfMade() && GameManager_CupFiller::instance->CurrentCup.get() == &cup);
  }
};

// Hands back the two coffee images through `filler` and `overFiller`, both empty at first. They
// share one Content node with the fill line, so a single sorting order puts all three in front of
// the streams.
Node& glass(Node& cup, const char* name, const Glass& look, Ref<Image>& filler, Ref<Image>& overFiller) {
  const std::string art = look.art;
  Node& node = prop(cup, name, art, {0, 0}).node();
  Node& content = group(node, "Content");
  content.sortingOrder = kCoffeeOrder;
  filler = prop(content, "Coffee", art + "_coffee", {0, look.coffeeY});
  prop(content, "FillLine", art + "_front", {0, 0});
  overFiller = prop(content, "Overflow", art + "_overflow", {0, look.overflowY});
  overFiller->fillFrom = Image::FillFrom::Top;
  filler->fillAmount = overFiller->fillAmount = 0;

  Node& badge = box(content, "FilledImage", {0, -30}, {180, 80}, theme::kRight, 40).node();
  label(badge, "Points", "", {0, 0}, badge.size(), 54, theme::kWhite);
  badge.add<Animator>(animations::popIn());
  badge.setActive(false);
  return node;
}

/// Waits above the spout, out of sight. Its own x axis points down, the way it falls.
Node& stream(Node& spout, const char* name, float fall) {
  Node& node = group(spout, name, {0, CupFillManager::kStreamRestY + fall});
  node.angle = -90;
  return node;
}

void addStreams(CupManager& cup) {
  constexpr float kDepth = 190;
  constexpr float kOvershoot = 8;  // A stream stops up to a frame's fall late.
  Node& spout = group(cup.node(), "Spout", {0, 7}, {40, kDepth});
  spout.clipsChildren = true;
  spout.sortingOrder = kStreamOrder;
  // The picture of Filler1 starts centred at 228, so its lower end is at 118, above the window's
  // top edge at 95. Filler2 starts 100 higher.
  cup.Filler1 = stream(spout, "Filler1", 220);
  cup.Filler2 = stream(spout, "Filler2", 320);
  // Once a stream has fallen to kStreamRestY, its picture is centred 8 above the spout's middle
  // and, being 220 long, spans -102 to 118. After 8 more it spans -110 to 110, so the window from
  // -95 to 95 stays covered either way.
  const Vec2 middle{CupFillManager::kStreamRestY - kOvershoot, 0};
  picture(*cup.Filler1, "Coffee", "games/cup_filler/coffee_stream", middle, {22, 220}).node().angle = 90;
  box(*cup.Filler2, "Crema", middle, {5, 220}, Color::hex(0xD9A066)).node().angle = 90;
}

/// A hidden picture of every ingredient, each named like it.
Node& ingredientRow(Node& parent, const char* name, Vec2 at, float size, Color ground) {
  Node& row = group(parent, name, at);
  for (const char* ingredient : kIngredients) {
    Node& one = disc(row, ingredient, {0, 0}, size * 1.2f, ground).node();
    picture(one, "Picture", spriteOf(ingredient), {0, 0}, Vec2(size));
    one.add<Animator>(animations::popIn(0.15f));
    one.setActive(false);
  }
  return row;
}

// Lifts the cup in the first 0.3 s and fades it out from 0.7 s to 1 s, while the steam rises
// throughout. The steam's tracks go by name, so the cup must keep a child called "Steam".
Clip serving() {
  return Clip("serve")
      .y({{0, 0}, {0.3f, 24, Ease::Out}})
      .alpha({{0.7f, 1}, {1, 0}})
      .on("Steam")
      .active({{0, true}})
      .y({{0, 70}, {1, 110}});
}

}  // namespace

Image& prop(Node& parent, std::string name, const std::string& art, Vec2 at) {
  Image& image = picture(parent, std::move(name), "games/cup_filler/" + art, at, {0, 0});
  image.setNativeSize();
  return image;
}

// "Milk" gives "games/cup_filler/ingredient_milk". The name must not be empty, since its first
// letter is read.
Sprite spriteOf(std::string ingredient) {
  ingredient.front() = static_cast<char>(std::tolower(ingredient.front()));
  return "games/cup_filler/ingredient_" + ingredient;
}

Node& buildMachine(Node& parent, std::string name, Vec2 at, float scale) {
  Node& machine = prop(parent, std::move(name), "machine", at).node();
  machine.scale = Vec2(scale);
  machine.setsResolution = true;

  Node& head = group(machine, "btnFill", kButtonAt, kButtonReach);
  prop(head, "btnWhite", "button_white", {0, 0});
  prop(head, "btnGrey", "button_grey", {0, 0});
  prop(head, "btnGreen", "button_green", {0, 0}).node().add<Animator>(animations::pulse(0.6f, 1.14f).looping());
  prop(head, "btnRed", "button_red", {0, 0}).node().add<Animator>(animations::shake());
  auto& filler = head.add<CupFillManager>();
  tappable(head).onClick(filler, &CupFillManager::btnFill);
  filler.FillSpeed = kStreamSpeed;
  filler.CupHolder = group(machine, "CupHolder", kCupAt);
  return *filler.CupHolder;
}

Node& buildCup(Node& slot) {
  Node& node = group(slot, "Cup", {0, 0}, kCupSize);
  auto& cup = node.add<CupManager>();
  node.add<AudioSource>();
  // Starts disabled, or a new cup would rise and fade out as if it were served.
  node.add<Animator>(serving()).setEnabled(false);
  node.add<Animator>(animations::fadeIn());
  tappable(node).onClick(cup, &CupManager::btnCup);

  prop(node, "StillCurrent", "cup_selected", {0, 0}).node().add<StillCurrent>();
  cup.CurrentCup = prop(node, "CurrentCup", "cup_selected", {0, 0}).node();
  prop(*cup.CurrentCup, "Glass", "cup_small", {0, 0});
  prop(*cup.CurrentCup, "FillLine", "cup_small_front", {0, 0});
  cup.SmallCup = glass(node, "SmallCup", kSmallGlass, cup.SmallCupFiller, cup.SmallCupOverFiller);
  cup.LargeCup = glass(node, "LargeCup", kLargeGlass, cup.LargeCupFiller, cup.LargeCupOverFiller);
  cup.show(cup.SmallCup);
  addStreams(cup);
  prop(node, "Steam", "steam", {0, 0}).node().setActive(false);

  cup.Ingredient1 = ingredientRow(node, "Ingredient1", {0, -54}, 52, theme::kWhite);
  cup.Ingredient2 = ingredientRow(node, "Ingredient2", {0, 10}, 52, theme::kWhite);
  cup.Ingredient1->sortingOrder = cup.Ingredient2->sortingOrder = kCoffeeOrder;
  return node;
}

// Two rows are enough, as an order asks for at most two portions. Each row holds every ingredient,
// still hidden.
Node& buildNote(Node& slot) {
  Node& note = prop(slot, "Note", "order_note", {0, 0}).node();
  ingredientRow(note, "Row1", {0, 38}, 90, theme::kClear);
  ingredientRow(note, "Row2", {0, -60}, 90, theme::kClear);
  note.add<Animator>(animations::popIn());
  return note;
}

Node& buildWasteMark(Node& parent) {
  Node& node = prop(parent, "WasteMark", "waste_mark", {0, 0}).node();
  node.sortingOrder = theme::kMarkOrder;
  node.add<Animator>(animations::popIn(0.18f).alpha({{0.7f, 1}, {1, 0}}));
  return node;
}

Clip noteExit() {
  constexpr float kSeconds = 0.35f;
  // All three tracks end together, so the note is gone just as it stops sinking and shrinking.
  return animations::fadeOut(kSeconds).y({{0, 0}, {kSeconds, -90, Ease::In}}).scale({{0, 1}, {kSeconds, 0.7f}});
}

}  // namespace cup_filler
