#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "platform/headless_options.h"

class HeadlessHost;

/// One thing on the stage that is drawn or takes taps, as an onlooker would describe it.
/// Places are stage units from the top left.
struct Seen {
  std::string path;
  std::string name;
  std::string tag;
  Rect box;
  float angle = 0;
  float alpha = 1;
  bool tappable = false;  ///< A tap at its centre would reach it, or the button that it is a part of.
  std::string sprite;
  std::optional<Color> color;
  std::optional<float> fill;
  std::optional<std::string> text;
  std::optional<LabelPaint> label;

  Vec2 centre() const { return box.centre(); }
};

/// All that is seen at one moment, in drawing order.
struct View {
  std::vector<Seen> objects;

  /// Those whose path is, or ends in, `pathEnd`: "btnYes", "PausePanel/Card/btnResume".
  std::vector<Seen> all(std::string_view pathEnd) const;
  std::vector<Seen> where(const std::function<bool(const Seen&)>& test) const;
  /// The topmost of them.
  std::optional<Seen> find(std::string_view pathEnd) const;
  /// Throws when there is none.
  Seen get(std::string_view pathEnd) const;
  /// What that label says; empty when it is not seen.
  std::string text(std::string_view pathEnd) const;
  bool shows(std::string_view pathEnd) const { return find(pathEnd).has_value(); }
  bool canTap(std::string_view pathEnd) const;
};

/// Runs the real app without a window, and works it through real input. The tests, `drive`, the tour and the
/// benchmark all stand on it.
class Driver {
 public:
  /// Runs the first frame.
  explicit Driver(SceneList scenes, const HeadlessOptions& options = {});
  virtual ~Driver();

  // Run around every frame.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;

  void frame();
  void wait(double seconds);
  /// Runs frames until the condition holds. Throws, naming `what`, when it has not within that many seconds.
  void waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 20);
  void waitFor(std::string_view pathEnd, double seconds = 20);
  void waitForScene(std::string_view name, double seconds = 20);
  double time() const;

  // Each comes with the frame that delivers it.
  void down(Vec2 point) { pointer(PointerEvent::Kind::Down, point); }
  void move(Vec2 point) { pointer(PointerEvent::Kind::Move, point); }
  void up(Vec2 point) { pointer(PointerEvent::Kind::Up, point); }
  void key(Key key);
  void tap(Vec2 point);
  /// Taps the centre of the topmost such thing that takes taps. Throws when there is none, or it is covered.
  void tap(std::string_view pathEnd);
  void drag(Vec2 from, Vec2 to, double seconds = 0.15);
  void hold(Vec2 point, double seconds);
  /// Whether the pointer is a finger, which it is at first, or a mouse.
  bool touch = true;

  void load(std::string_view sceneName);
  const std::string& scene() const;

  View look();
  /// The text overflows its box or lacks a glyph.
  bool isClipped(const Seen& seen);
  /// The text of each line of a label, as it breaks; a paragraph's last ends with its line feed.
  std::vector<std::string> linesOf(const Seen& seen);
  /// The size a label's text is laid out at, once best fit has shrunk it.
  float fontSizeOf(const Seen& seen);
  void shot(const std::string& pngFile);

  const std::vector<LogEntry>& log() const;
  /// The texts of one kind, from the start of the run.
  std::vector<std::string> logged(LogKind kind) const;
  /// An interstitial covers the game; "btnCloseAd" closes it.
  bool adShows() const;
  void answerDialog(RateAnswer answer);

  HeadlessHost& headless() { return *headless_; }

 private:
  void pointer(PointerEvent::Kind kind, Vec2 point);

  std::unique_ptr<HeadlessHost> headless_;
};
