/*
 * Steps a HeadlessHost frame by frame and describes its stage. Input is sent to the host and
 * followed by a frame, so its effect is there when the call returns; waits are loops of frames,
 * timed by the host's time and not the wall clock. look builds a View from the stage's placements,
 * and searches, taps by path and waits for a thing all go through one. A Seen is a snapshot, which
 * later frames can make out of date.
 */
#include "tools/driver/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/image.h"
#include "engine/ui/stage.h"
#include "platform/headless_host.h"

namespace {

// Matches whole names only: "btnYes" fits "Card/btnYes" but not "Card/xbtnYes".
bool endsIn(const Seen& seen, std::string_view pathEnd) {
  const std::string_view path = seen.path;
  return path.ends_with(pathEnd) && (path.size() == pathEnd.size() || path[path.size() - pathEnd.size() - 1] == '/');
}

// `target` is what a tap at the node's centre would hit, or null.
bool tapReaches(const Node& node, const StageComponent* target) {
  if (!target) return false;
  const auto* button = dynamic_cast<const Button*>(target);
  const auto* collider = dynamic_cast<const Collider*>(target);
  // Passes on enabled buttons, and colliders that are not buttons. A drag area counts for its own
  // node alone, not for things inside it.
  if (button ? !button->interactable : !collider) {
    return dynamic_cast<const DragArea*>(target) != nullptr && &target->node() == &node;
  }
  // Starts at the node itself and climbs, so the text on a button can be tapped, but a thing
  // covered by an unrelated button cannot.
  for (const Node* above = &node; above; above = above->parent()) {
    if (above == &target->node()) return true;
  }
  return false;
}

// Called for each drawn component of a node on the same Seen, so a later one overwrites the
// colour: text drawn over its picture leaves the text's colour.
void describe(Seen& seen, const StageComponent& component, const DrawItem& item) {
  if (const auto* label = std::get_if<LabelPaint>(&item.paint)) {
    seen.text = label->text;
    seen.color = label->color;
    seen.label = *label;
  } else if (const auto* image = dynamic_cast<const Image*>(&component)) {
    seen.sprite = std::get<PicturePaint>(item.paint).sprite.name();
    seen.color = image->color;
    seen.fill = image->fillAmount;
    // Nothing is rasterised here, but a picture that is missing should still be noticed.
    if (!seen.sprite.empty()) services().pictures.nativeSize(seen.sprite);
  }
}

Seen partOfAd(const std::string& name, const Rect& box, bool tappable) {
  Seen seen;
  seen.path = "Ads/" + name;
  seen.name = name;
  seen.box = box;
  seen.tappable = tappable;
  return seen;
}

}  // namespace

std::vector<Seen> View::where(const std::function<bool(const Seen&)>& test) const {
  std::vector<Seen> found;
  std::ranges::copy_if(objects, std::back_inserter(found), test);
  return found;
}

std::vector<Seen> View::all(std::string_view pathEnd) const {
  return where([&](const Seen& seen) { return endsIn(seen, pathEnd); });
}

std::optional<Seen> View::find(std::string_view pathEnd) const {
  // The objects are in drawing order, so the last match is the topmost.
  const std::vector<Seen> found = all(pathEnd);
  return found.empty() ? std::nullopt : std::optional(found.back());
}

Seen View::get(std::string_view pathEnd) const {
  if (auto seen = find(pathEnd)) return *seen;
  throw std::runtime_error(fmt::format("{} is not on the stage", pathEnd));
}

// Also empty for a thing that is seen but has no text.
std::string View::text(std::string_view pathEnd) const {
  const auto seen = find(pathEnd);
  return seen ? seen->text.value_or("") : "";
}

bool View::canTap(std::string_view pathEnd) const { return std::ranges::any_of(all(pathEnd), &Seen::tappable); }

Driver::Driver(SceneList scenes, const HeadlessOptions& options)
    : headless_(std::make_unique<HeadlessHost>(std::move(scenes), options)) {
  frame();
}

// Defined here because the header only declares HeadlessHost, and unique_ptr needs the whole type
// to delete it.
Driver::~Driver() = default;

void Driver::frame() {
  if (beforeFrame) beforeFrame();
  headless_->frame();
  if (afterFrame) afterFrame();
}

// Rounded to whole frames: at 60 a second, 0.15 s are 9 frames and 0.005 s none.
void Driver::wait(double seconds) {
  for (auto frames = std::lround(seconds * gameClock().targetFrameRate); frames > 0; --frames) frame();
}

// The condition is tested before the first frame and before the deadline each time, so one that
// already holds costs no frame, and one met by the last frame still counts.
void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  for (const double deadline = time() + seconds; !condition(); frame()) {
    if (time() > deadline)
      throw std::runtime_error(fmt::format("waited {} s in vain for {} in {}", seconds, what, scene()));
  }
}

void Driver::waitFor(std::string_view pathEnd, double seconds) {
  waitUntil([&] { return look().shows(pathEnd); }, pathEnd, seconds);
}

void Driver::waitForScene(std::string_view name, double seconds) {
  waitUntil([&] { return scene() == name; }, name, seconds);
}

double Driver::time() const { return headless_->time(); }

// Turns stage units into window pixels, the form in which the host takes pointer events.
void Driver::pointer(PointerEvent::Kind kind, Vec2 point) {
  headless_->host().send(PointerEvent{kind, input().viewport.toPixels(point), touch});
  frame();
}

void Driver::key(Key key) {
  headless_->host().send(key);
  frame();
}

// Press and release come in two separate frames.
void Driver::tap(Vec2 point) {
  down(point);
  up(point);
}

// Looks only among things that can be tapped, so a covered one of the same name higher up in the
// order does not hide one that works.
void Driver::tap(std::string_view pathEnd) {
  const std::vector<Seen> found =
      look().where([&](const Seen& seen) { return seen.tappable && endsIn(seen, pathEnd); });
  if (found.empty()) throw std::runtime_error(fmt::format("{} cannot be tapped in {}", pathEnd, scene()));
  tap(found.back().centre());
}

// At least one move is sent, and the last has share 1, the end point. At 60 frames a second the
// usual 0.15 s are 9 moves, 11 frames with press and release.
void Driver::drag(Vec2 from, Vec2 to, double seconds) {
  const auto steps = std::max(1L, std::lround(seconds * gameClock().targetFrameRate));
  down(from);
  for (long step = 1; step <= steps; ++step)
    move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
  up(to);
}

void Driver::hold(Vec2 point, double seconds) {
  down(point);
  wait(seconds);
  up(point);
}

void Driver::load(std::string_view sceneName) {
  scenes().load(sceneName);
  frame();
}

const std::string& Driver::scene() const { return headless_->host().app.scenes.activeName(); }

bool Driver::adShows() const { return headless_->host().ads.coversGame(); }

View Driver::look() {
  if (adShows()) {
    // The ad's parts stand alone, so nothing of the game can be found or tapped by path until it
    // closes.
    return {{partOfAd("Interstitial", kStageRect, false), partOfAd("btnCloseAd", HouseAds::kCloseButton, true)}};
  }
  View view;
  const std::vector<Placement> placements = placeOnStage();
  const Node* lastNode = nullptr;
  for (const Placement& placement : placements) {
    const StageComponent& component = *placement.component;
    const auto item = drawItemOf(placement);
    // Left out are things that neither draw nor stop taps, and those wholly outside their clip.
    if ((!item && !component.stopsTaps()) || placement.box().overlap(placement.clip).empty()) continue;

    // A node's picture, text and button are one thing to the eye.
    const Node& node = component.node();
    // A new entry starts when the node differs from that of the last placement kept, so one node's
    // components must follow each other to be joined. The first of them sets the box and alpha.
    if (std::exchange(lastNode, &node) != &node) {
      Seen& seen = view.objects.emplace_back();
      seen.path = node.path();
      seen.name = node.name;
      seen.tag = node.tag;
      seen.box = placement.box();
      seen.angle = node.worldAngle();
      seen.alpha = placement.alpha;
      // Tested against all placements, including those skipped above.
      seen.tappable = tapReaches(node, tapTargetAt(placements, seen.centre()));
    }
    if (item) describe(view.objects.back(), component, *item);
  }
  return view;
}

// Things without text have no label to lay out: here they give false, and below no lines and size
// 0.
bool Driver::isClipped(const Seen& seen) { return seen.label && headless_->host().labels.isClipped(*seen.label); }

std::vector<std::string> Driver::linesOf(const Seen& seen) {
  return seen.label ? headless_->host().labels.lines(*seen.label) : std::vector<std::string>{};
}

float Driver::fontSizeOf(const Seen& seen) { return seen.label ? headless_->host().labels.fontSize(*seen.label) : 0; }

void Driver::shot(const std::string& pngFile) { headless_->savePng(pngFile); }

const std::vector<LogEntry>& Driver::log() const { return headless_->log(); }

std::vector<std::string> Driver::logged(LogKind kind) const {
  std::vector<std::string> texts;
  for (const LogEntry& entry : log()) {
    if (entry.kind == kind) texts.push_back(entry.text);
  }
  return texts;
}

// The frame after the answer lets the app act on it before the caller looks.
void Driver::answerDialog(RateAnswer answer) {
  if (!headless_->host().dialogs.pending()) throw std::runtime_error("no dialog is open");
  headless_->host().dialogs.answer(answer);
  frame();
}
