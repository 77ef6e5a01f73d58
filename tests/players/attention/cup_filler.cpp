/*
 * Plays the coffee level: makes the drinks that the order notes ask for and serves each cup once
 * it is ready, on up to three panels. work() looks at the screen again and again and hands the
 * view to step(), which does one thing or reports that there is nothing to do. Cups on hidden
 * panels cannot be seen, so started_ carries their start times; makeOrder() enters them and
 * serve() takes them out. The barista's taps all go through tap(), which keeps the pace.
 */
#include <algorithm>
#include <map>

#include "tests/players/attention/levels.h"

namespace {

/// What one learns in the first round: when a cup reaches the line, and when it is high time to get back to it.
constexpr double kReadyAfter = 16.8;
constexpr double kUrgentAfter = 19.6;

// The slash keeps a path that merely begins with the same letters from counting as inside.
bool within(const Seen& seen, const std::string& path) { return seen.path.starts_with(path + "/"); }

/// Sees only the panel that is shown, and remembers when the machines on the others were started.
class Barista {
 public:
  Barista(Player& player, double tapsPerSecond) : player_(player), tapSeconds_(1 / tapsPerSecond) {}

  int work() {
    player_.waitUntil([&] { return !readNote(player_.look()).empty(); }, "the first order");
    player_.think();
    const View first = player_.look();
    // The other panels cannot be seen yet and are taken to have as many machines as the first.
    machinesPerPanel_ = std::ssize(machines(first));
    panels_ = {1};
    if (first.shows("btnPanel1_2")) panels_.push_back(2);
    if (first.shows("btnPanel1_3")) panels_.push_back(3);

    for (View view = first; view.shows("TimerText"); view = player_.look()) {
      if (!step(view)) player_.think(0.1);
    }
    return served_;
  }

 private:
  bool step(const View& view) {
    // A ready cup near the limit goes first, then a panel where one would pass it before the
    // barista arrives. With a cup of 19.3 seconds on panel 2, seen from panel 3 at three taps a
    // second, the two taps make 19.97, which is over 19.6.
    const auto ready = oldestReady(view);
    if (ready && age(ready->path) > kUrgentAfter - 1) return serve(*ready);
    for (const int panel : panels_) {
      if (panel != panel_ && oldestOn(panel) + travelTo(panel) > kUrgentAfter) return headFor(panel);
    }
    if (ready) return serve(*ready);
    if (makeOrder(view)) return true;
    const int next = std::ranges::min(panels_, {}, [&](int panel) { return idleUntilWorkOn(panel); });
    // Moves only for a real gain; on a tie it stays and lets the caller wait.
    return idleUntilWorkOn(next) < idleUntilWorkOn(panel_) && headFor(next);
  }

  bool serve(const Seen& machine) {
    // A cup that is no longer green is cleared away by the same button but not counted.
    served_ += player_.look().shows(machine.path + "/btnFill/btnGreen") ? 1 : 0;
    started_.erase(machine.path);
    tap(machine.path + "/btnFill");
    return true;
  }

  bool makeOrder(const View& view) {
    const auto order = readNote(view);
    const auto machine = emptyCup(view);
    if (order.empty() || !machine) return false;
    if (!view.shows(*machine + "/CupHolder/Cup/CurrentCup")) tap(*machine + "/CupHolder/Cup");
    // A fresh cup may have taken the frame meanwhile.
    const auto chosen = emptyCup(player_.look());
    for (const std::string& button : order) tap(button);
    // Noted before the tap, since tap() returns only after its share of a second has passed.
    started_[chosen.value()] = player_.time();
    tap(*chosen + "/btnFill");
    return true;
  }

  bool headFor(int panel) {
    // Panels 2 and 3 are reached from each other through 1, so that way takes two calls, and
    // step() decides anew after the first.
    const int next = panel_ == 1 ? panel : 1;
    tap("btnPanel" + std::to_string(panel_) + "_" + std::to_string(next));
    panel_ = next;
    return true;
  }

  /// The buttons to press for the first order on the board.
  static std::vector<std::string> readNote(const View& view) {
    std::vector<std::string> buttons;
    for (const Seen& note : view.where([](const Seen& seen) { return seen.sprite.ends_with("/order_note"); })) {
      if (note.alpha < 1 || !buttons.empty()) continue;
      for (const Seen& item : view.all("Picture")) {
        if (!within(item, note.path) || !note.box.contains(item.centre())) continue;
        for (const Seen& offer : view.all("Picture")) {
          if (offer.tappable && offer.sprite == item.sprite && within(offer, "Wall")) buttons.push_back(offer.path);
        }
      }
    }
    return buttons;
  }

  static std::vector<Seen> machines(const View& view) {
    return view.where([](const Seen& seen) { return seen.sprite.ends_with("/machine"); });
  }

  /// The machine with the framed cup, or else any with an empty one.
  std::optional<std::string> emptyCup(const View& view) const {
    std::optional<std::string> found;
    for (const Seen& machine : machines(view)) {
      if (view.shows(machine.path + "/CupHolder/Cup/CurrentCup")) return machine.path;
      const bool leaving = view.shows(machine.path + "/CupHolder/Cup/Steam") || view.shows("WasteMark");
      if (view.shows(machine.path + "/CupHolder/Cup") && !started_.contains(machine.path) && !leaving)
        found = machine.path;
    }
    return found;
  }

  std::optional<Seen> oldestReady(const View& view) const {
    std::optional<Seen> oldest;
    for (const Seen& machine : machines(view)) {
      const bool ready = view.shows(machine.path + "/btnFill/btnGreen") || view.shows(machine.path + "/btnFill/btnRed");
      if (ready && (!oldest || age(machine.path) > age(oldest->path))) oldest = machine;
    }
    return oldest;
  }

  // Throws for a machine that is not in started_, so a ready cup must be one that makeOrder()
  // started.
  double age(const std::string& machine) const { return player_.time() - started_.at(machine); }

  std::vector<double> agesOn(int panel) const {
    std::vector<double> ages;
    for (const auto& [machine, time] : started_) {
      if (machine.starts_with("Canvas/Panel" + std::to_string(panel))) ages.push_back(player_.time() - time);
    }
    return ages;
  }

  double oldestOn(int panel) const {
    const auto ages = agesOn(panel);
    // The maximum of an empty range is undefined, and 0 never makes a panel urgent.
    return ages.empty() ? 0 : std::ranges::max(ages);
  }

  double travelTo(int panel) const { return panel == panel_ ? 0 : tapSeconds_ * (panel == 1 || panel_ == 1 ? 1 : 2); }

  // With a machine free, only the way there counts; otherwise the oldest cup decides. For a full
  // panel 2 with a cup of 10 seconds, seen from panel 1 at three taps a second, it is max(0.33,
  // 16.8 - 10) = 6.8.
  double idleUntilWorkOn(int panel) const {
    const bool hasIdleMachine = std::ssize(agesOn(panel)) < machinesPerPanel_;
    return std::max(travelTo(panel), hasIdleMachine ? 0 : kReadyAfter - oldestOn(panel));
  }

  /// Takes one tap's share of a second in all. The round may have ended under the finger.
  void tap(const std::string& path) {
    const double next = player_.time() + tapSeconds_;
    if (const auto target = player_.look().find(path)) player_.tap(target->centre());
    player_.wait(next - player_.time());
  }

  Player& player_;
  double tapSeconds_;
  std::vector<int> panels_;
  std::ptrdiff_t machinesPerPanel_ = 0;
  int panel_ = 1;
  std::map<std::string, double> started_;
  int served_ = 0;
};

}  // namespace

Outcome playCoffeeLevel(Player& player, double tapsPerSecond) { return {Barista(player, tapsPerSecond).work()}; }

Outcome playCupFiller(Player& player) {
  player.press("Levels/1");
  return playCoffeeLevel(player);
}
