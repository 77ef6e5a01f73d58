/*
 * Builds what lies over a screen: panels, drawers, scroll lists and the loading cover. Most start
 * from `cover`, an inactive root of the stage's size that stops taps, and add a veil and a card or
 * sheet to it. Their clips find the parts by name, so "Card", "Body", "Veil" and "Sheet" must
 * match the names given to the nodes. Showing a panel means activating its root, while a drawer is
 * opened and shut by handing its animator a controller.
 */
#include "widgets/panels.h"

#include "engine/ui/scroll_view.h"
#include "widgets/animations.h"
#include "widgets/buttons.h"
#include "widgets/shapes.h"

namespace widgets {
namespace {

constexpr float kEaseSeconds = 0.2f;
constexpr Color kVeil = theme::kInk.withAlpha(0.72f);

Node& cover(Node& parent, std::string name, int order) {
  Node& root = group(parent, std::move(name), {0, 0}, kStageSize);
  root.setActive(false);
  root.sortingOrder = order;
  root.add<TapBlocker>();
  return root;
}

/// Rises from a little below: the veil under it takes every tap meanwhile.
void easeIn(Node& root) {
  // Unscaled time lets the panel ease in while the game is paused.
  root.add<Animator>(animations::fadeIn(kEaseSeconds).on("Card").y({{0, -70}, {kEaseSeconds, 0, Ease::Out}})).unscaled =
      true;
}

/// Grows from a little smaller, so that what is played around it is never covered, not even for a frame.
void easeInInPlace(Node& root) {
  root.add<Animator>(animations::fadeIn(kEaseSeconds).on("Card").scale({{0, 0.94f}, {kEaseSeconds, 1, Ease::Out}}))
      .unscaled = true;
}

}  // namespace

Panel panel(Node& parent, std::string name, Vec2 cardSize, int order) {
  Node& root = cover(parent, std::move(name), order);
  box(root, "Veil", {0, 0}, kStageSize, kVeil);
  Node& face = card(root, "Card", {0, 0}, cardSize).node();
  easeIn(root);
  return {root, face};
}

Panel barePanel(Node& parent, std::string name, Vec2 at, Vec2 cardSize, int order) {
  Node& root = group(parent, std::move(name), at, cardSize);
  root.setActive(false);
  root.sortingOrder = order;
  Node& face = card(root, "Card", {0, 0}, cardSize).node();
  // The blocker sits on the card and there is no veil, so taps beside it still reach the game.
  face.add<TapBlocker>();
  easeInInPlace(root);
  return {root, face};
}

Node& emblem(Node& card, const std::string& glyph, Color color) {
  constexpr float kDiameter = 220;
  // The disc's centre lies on the card's upper edge, so 110 units rise above it and 110 hang into
  // it. `menuPanel` keeps 140 free there, which leaves 30 under the disc.
  Image& face = disc(card, "Emblem", {0, card.size().y / 2}, kDiameter, color);
  face.outline = 16;
  face.outlineColor = theme::kPaper;
  icon(face.node(), glyph, {0, 0}, kDiameter * 0.56f, theme::kWhite);
  return face.node();
}

Node& menuPanel(Node& parent, std::string name, const MenuPanelLook& look, const std::vector<Choice>& choices) {
  constexpr float kWidth = 860;
  constexpr float kInnerWidth = 740;
  constexpr float kUnderEmblem = 140;
  constexpr float kGap = 30;
  constexpr float kFoot = 40;
  const float headingHeight = look.heading.empty() ? 0 : 130;
  const float messageHeight = look.message.empty() ? 0 : 170;
  // The sum must agree with the rows laid out below: an empty heading or message takes no room,
  // and each choice adds a button and a gap.
  const float height = kUnderEmblem + headingHeight + messageHeight +
                       static_cast<float>(choices.size()) * (theme::kButtonHeight + kGap) + kGap + kFoot;

  const Panel made = panel(parent, std::move(name), {kWidth, height}, look.order);
  emblem(made.card, look.glyph, look.color);
  float top = height / 2 - kUnderEmblem;
  // Each call uses up a row: it lowers `top` and returns the middle of the strip just passed. From
  // 500, a row of 130 leaves `top` at 370 and returns 435. So it must be called once per row, from
  // top to bottom.
  const auto nextRow = [&](float rowHeight) { return Vec2{0, (top -= rowHeight) + rowHeight / 2}; };
  if (headingHeight > 0) {
    label(made.card, "Heading", look.heading, nextRow(headingHeight), {kInnerWidth, headingHeight}, theme::kTitleSize);
  }
  if (messageHeight > 0) {
    label(made.card, "Message", look.message, nextRow(messageHeight), {kInnerWidth, messageHeight}, theme::kBodySize,
          theme::kSoftInk);
  }
  for (const Choice& choice : choices) {
    // Half a gap lower than the middle of its row, the button stands at the row's foot with the
    // whole gap above it.
    button(made.card, choice.name, choice.caption, nextRow(theme::kButtonHeight + kGap) - Vec2{0, kGap / 2},
           {kInnerWidth, theme::kButtonHeight}, choice.color)
        .onClick(choice.action);
  }
  return made.root;
}

Drawer drawer(Node& parent, std::string name, Side side, const Button::Action& close) {
  constexpr Vec2 kSize{kDrawerInnerWidth + 2 * theme::kMargin, kStageHeight};
  const float sign = side == Side::Left ? -1 : 1;
  const float open = sign * (kStageWidth - kSize.x) / 2;
  // Open, the sheet is flush with its side of the stage; shut, it lies one whole width further
  // out. On a stage 1080 wide, a right-hand sheet of 840 would have its centre at 120 when open
  // and at 960 when shut, just out of view.
  const float shut = open + sign * kSize.x;

  Node& root = group(parent, std::move(name));
  // The animator sits on the root, which stays active, because the body it has to switch on starts
  // inactive.
  root.add<Animator>();
  Node& body = cover(root, "Body", theme::kPanelOrder);
  box(body, "Veil", {0, 0}, kStageSize, kVeil).node().add<Button>().onClick(close);
  Node& sheet = box(body, "Sheet", {shut, 0}, kSize, theme::kPaper).node();
  sheet.add<TapBlocker>();
  roundButton(sheet, "btnClose", "close", {sign * (kDrawerInnerWidth - theme::kTapSize) / 2, theme::kHudY})
      .onClick(close)
      .node()
      .get<Image>()
      .color = theme::kMist;

  // Both ways, "Body" is active from the first key, so a closing sheet can be seen sliding out;
  // only the key at the end switches it off.
  const auto slide = [](bool opens, float from, float to) {
    return Clip()
        .on("Body")
        .active({{0, true}, {kEaseSeconds, opens}})
        .on("Body/Veil")
        .alpha({{0, opens ? 0.0f : 1.0f}, {kEaseSeconds, opens ? 1.0f : 0.0f}})
        .on("Body/Sheet")
        .x({{0, from}, {kEaseSeconds, to, Ease::Out}});
  };
  return {root, sheet, slide(true, shut, open), slide(false, open, shut)};
}

Node& scrollList(Node& parent, std::string name, Vec2 at, Vec2 size) {
  Node& node = group(parent, std::move(name), at, size);
  auto& view = node.add<ScrollView>();
  view.horizontal = false;
  // The content starts as large as the view, until the caller gives it the height of its rows.
  view.content = group(node, "Content", {0, 0}, size);
  view.content->anchorMin.y = view.content->anchorMax.y = view.content->pivot.y = 1;  // It grows downwards.
  return *view.content;
}

Node& loadingPanel(Node& parent, Color color) {
  Node& root = cover(parent, "LoadingPanel", theme::kLoadingOrder);
  box(root, "Veil", {0, 0}, kStageSize, color);
  picture(root, "Logo", "promo/tolvani", {0, 140}, Vec2(320));
  Node& ring = icon(root, "spinner", {0, -200}, 140, theme::kWhite).node();
  // Linear easing keeps the speed even where one turn runs into the next, and unscaled time keeps
  // the ring going while the game's time stands still.
  ring.add<Animator>(Clip().angle({{0, 0}, {1, -360, Ease::Linear}}).looping()).unscaled = true;
  // Most loads are over within a frame or two, and then the panel must not flash.
  root.add<Animator>(Clip().alpha({{0.05f, 0}, {0.05f + kEaseSeconds, 1}})).unscaled = true;
  return root;
}

}  // namespace widgets
