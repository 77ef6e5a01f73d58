#include <set>

#include "localization/app_localization_manager.h"
#include "tests/players/visits.h"
#include "tests/support/test_app.h"

namespace {

using Language = AppLocalizationManager::Language;
using EveryLanguage = testing::TestWithParam<Language>;

constexpr int kFramesBetweenLooks = 20;

TEST_P(EveryLanguage, NoLabelOnAnyScreenIsClippedOrLacksAGlyph) {
  const bool english = GetParam().name == std::string_view("English");
  std::set<std::string> checked;
  for (const Visit& visit : allVisits()) {
    if (visit.program != kLiveProgram && !english) continue;  // The older projects speak English only.
    TestApp app({.language = GetParam().name, .interstitials = false}, findProgram(visit.program)->scenes());
    const auto check = [&] {
      for (const Seen& seen : app.look().objects) {
        if (!seen.text || !checked.insert(seen.path + *seen.text).second) continue;
        EXPECT_FALSE(app.isClipped(seen)) << seen.path << ": " << *seen.text;
      }
    };
    app.afterFrame = [&] {
      if (gameClock().frame % kFramesBetweenLooks == 0) check();
    };
    visit.walk(app, check);
  }
}

INSTANTIATE_TEST_SUITE_P(Labels, EveryLanguage, testing::ValuesIn(AppLocalizationManager::languages()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
