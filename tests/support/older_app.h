#pragma once

#include "tests/players/legacy/moves.h"
#include "tests/support/test_app.h"

/// One of the older projects, just entered.
class OlderApp : public TestApp {
 public:
  explicit OlderApp(std::string_view program, std::uint64_t seed = 1)
      : TestApp({.seed = seed, .interstitials = false}, findProgram(program)->scenes()) {
    legacy_moves::enter(*this);
  }

  /// How often the game has asked for an interstitial; the first load is the start scene's.
  int adRequests() const { return count(LogKind::Ad, "load interstitial Default") - 1; }
};
