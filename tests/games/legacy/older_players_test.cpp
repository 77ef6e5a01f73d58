/*
 * Lets every older project's player play its program under three fixed seeds and then find the way
 * back, with program and seed named in any failure.
 */
#include "tests/players/monkey.h"
#include "tests/players/players.h"
#include "tests/support/test_app.h"

namespace {

TEST(OlderPlayers, EachPlaysItsProjectWithInterstitialsAndFindsTheWayBack) {
  for (const OlderPlayer& entry : olderPlayers()) {
    for (const std::uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE(std::string(entry.program) + ", seed " + std::to_string(seed));
      TestApp app({.seed = seed}, findProgram(entry.program)->scenes());
      EXPECT_NO_THROW(entry.play(app));
      EXPECT_NO_THROW(findWayBack(app));
    }
  }
}

}  // namespace
