#include "apps/programs.h"

const std::vector<Program>& olderPrograms() {
  static const std::vector<Program> kPrograms{};
  return kPrograms;
}
