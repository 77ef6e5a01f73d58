/*
 * Runs the live game in a window and returns that run's result.
 */
#include "apps/programs.h"
#include "platform/window.h"

int main() { return runInWindow(findProgram(kLiveProgram)->title, liveScenes()); }
