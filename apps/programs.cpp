/*
 * Finds a program by its exact name; the pointers lead to static objects, so callers never free
 * them.
 */
#include "apps/programs.h"

#include <algorithm>

const Program* findProgram(std::string_view name) {
  static const Program kLive{kLiveProgram, "Tolvani Brain Games", liveScenes};
  if (name == kLive.name) return &kLive;
  const auto match = std::ranges::find(olderPrograms(), name, &Program::name);
  return match == olderPrograms().end() ? nullptr : &*match;
}
