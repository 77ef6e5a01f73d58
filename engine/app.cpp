/*
 * Owns a running program and fixes the order of its frame: clock and input first, then scene
 * changes, physics and pointer events, then the components' handlers, and finally the removal of
 * doomed nodes and the saving of preferences. The constructor publishes the App through current,
 * which the free functions below use to reach its parts. They throw while there is none.
 */
#include "engine/app.h"

#include <stdexcept>

#include "engine/scene/camera.h"
#include "engine/scene/class_wide.h"
#include "engine/scene/log.h"
#include "engine/ui/stage.h"

namespace {

/// Seconds before a store that refused to be written is asked again.
constexpr double kCommitRetry = 1;

App* current = nullptr;

}  // namespace

App::App(const Services& outside, SceneList sceneList, std::uint64_t seed)
    : services(outside), random(seed), preferences(outside.store), scenes(std::move(sceneList)) {
  if (current) throw std::logic_error("there is an App already");
  // Set only after the members are built, so their constructors cannot use app().
  current = this;
  class_wide::resetAll();
}

App::~App() {
  // Goes first, so that whatever the clearing runs can still reach app(), and preferences it
  // changes are still committed below.
  tree.clear();
  preferences.commit();
  current = nullptr;
}

void App::frame() {
  clock.advance();
  immediateLabels.clear();
  input.beginFrame();

  // Scene changes wait for this point, where no component handler is running over the tree.
  scenes.applyPending(tree);
  tree.startNewcomers();
  physics.advance(tree, clock);
  pointerRouter.route(input);
  tree.run(&Component::onFrame);
  tree.startNewcomers();
  scheduler.resumeDue();
  tree.run(&Component::onLateFrame);
  tree.destroyDoomed();
  tree.startNewcomers();  // Nothing is drawn before it has started.
  commitPreferences();
}

void App::commitPreferences() {
  // nextCommit_ moves only after a refusal, so a willing store is asked every frame, while one
  // that refuses at 10 s is asked again from 11 s on. Unscaled time keeps the retries going during
  // a pause.
  if (clock.unscaledTime >= nextCommit_ && !preferences.commit()) nextCommit_ = clock.unscaledTime + kCommitRetry;
}

DrawList App::drawList() {
  DrawList list;
  if (Camera::main) list.background = Camera::main->background;
  for (const Placement& placement : placeOnStage()) {
    if (auto item = drawItemOf(placement)) list.items.push_back(std::move(*item));
  }
  list.items.insert(list.items.end(), immediateLabels.begin(), immediateLabels.end());
  return list;
}

App& app() {
  if (!current) throw std::logic_error("there is no App");
  return *current;
}

Services& services() { return app().services; }
Clock& gameClock() { return app().clock; }
Random& rng() { return app().random; }
Preferences& prefs() { return app().preferences; }
Input& input() { return app().input; }
Scenes& scenes() { return app().scenes; }

void logInfo(std::string_view text) { services().log.write(LogKind::Info, text); }
void logWarning(std::string_view text) { services().log.write(LogKind::Warning, text); }
void logError(std::string_view text) { services().log.write(LogKind::Error, text); }
