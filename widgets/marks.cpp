/*
 * Draws the marks for right, wrong and missed answers. A passing mark has two animators: the inner
 * one pops the picture, and the outer one fades and destroys the group that holds it.
 */
#include "widgets/marks.h"

#include "widgets/animations.h"
#include "widgets/shapes.h"

namespace widgets {
namespace {

constexpr float kPopSeconds = 0.18f;
constexpr float kFadeFrom = 0.45f;
constexpr float kGone = 0.7f;

Sprite spriteOf(Mark kind) {
  return kind == Mark::Right ? "marks/right" : kind == Mark::Wrong ? "marks/wrong" : "marks/missed";
}

}  // namespace

Node& mark(Node& parent, std::string name, Mark kind, Vec2 at, float size) {
  Node& node = picture(parent, std::move(name), spriteOf(kind), at, Vec2(size)).node();
  node.add<Animator>(animations::popIn(kPopSeconds));
  return node;
}

Template popup(Mark kind, Vec2 offset, float size) {
  // Everything is captured by value, so the template can be used again long after `popup` has
  // returned.
  return [=](Node& parent) -> Node& {
    Node& node = group(parent, kind == Mark::Right ? "RightPopup" : "WrongPopup");
    node.tag = kPopupTag;
    node.sortingOrder = theme::kMarkOrder;
    node.setsResolution = true;
    mark(node, "Mark", kind, offset, size);
    // The pop is over at 0.18 seconds; the mark then stands until 0.45 and has faded by 0.7.
    node.add<Animator>(Clip().alpha({{kFadeFrom, 1}, {kGone, 0}}).destroyAt(kGone));
    return node;
  };
}

}  // namespace widgets
