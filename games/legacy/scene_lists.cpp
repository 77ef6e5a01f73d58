/*
 * Builds the scene lists that a project runs from. Index 0 is a start scene that loads the
 * project's first scene by name, so neither list may be made from an empty `own`.
 */
#include "games/legacy/scene_lists.h"

#include <fmt/core.h>

#include "games/legacy/sounds.h"
#include "shell/routing_keys.h"
#include "shell/scenes.h"
#include "widgets/theme.h"

namespace legacy {
namespace {

Scene startScene(const std::string& first) {
  // `first` is copied into the lambda, which runs when the caller's string may be gone.
  return {"Start", [first](Node& root) {
            root.addChild("Main Camera").add<Camera>().background = theme::kInk;
            addProcessWideObjects(root);
            scenes().load(first);
          }};
}

}  // namespace

SceneList withOwnMenu(const SceneList& own) {
  SceneList list{startScene(own.front().name)};
  list.insert(list.end(), own.begin(), own.end());
  return list;
}

SceneList withLiveMenu(SceneList live, const SceneList& own) {
  // Replacing the start scene, not inserting one, keeps the live scenes at their indexes,
  // `kMainMenuIndex` among them.
  live.front() = startScene(own.front().name);
  live[kMainMenuIndex].build = [](Node& root) {
    endMusic();
    buildMainMenuScene(root);
  };
  live.insert(live.end(), own.begin(), own.end());
  return live;
}

std::string levelName(std::string_view stem, int number) { return fmt::format("{}{:02}", stem, number); }

SceneList numberedLevels(SceneList first, std::string_view stem, int count, void (*build)(Node& root, int number)) {
  for (int number = 1; number <= count; ++number) {
    first.push_back({levelName(stem, number), [=](Node& root) { build(root, number); }});
  }
  return first;
}

}  // namespace legacy
