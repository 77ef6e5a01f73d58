/*
 * Starts the older program named by the single argument, or lists the names on stderr and returns
 * 2.
 */
#include <fmt/core.h>

#include "apps/programs.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  // findProgram also knows the live game, hence the extra test.
  const Program* program = argc == 2 && argv[1] != std::string_view(kLiveProgram) ? findProgram(argv[1]) : nullptr;
  if (program) return runInWindow(program->title, program->scenes());

  fmt::print(stderr, "usage: tolvani-legacy NAME\n\nwhere NAME is one of:\n");
  for (const Program& older : olderPrograms()) fmt::print(stderr, "  {}\n", older.name);
  return 2;
}
