/*
 * Walks every screen in each language and checks that the labels fit their boxes and that Korean,
 * Japanese and Chinese text wraps well. One walker feeds both tests: it samples the visible
 * objects while a visit runs and hands each new pair of label and text to the check it was given.
 */
#include <set>

#include "localization/app_localization_manager.h"
#include "tests/players/visits.h"
#include "tests/support/line_breaks.h"
#include "tests/support/test_app.h"

namespace {

using Language = AppLocalizationManager::Language;

constexpr int kFramesBetweenLooks = 20;

/// Walks every screen in a language, and looks once at each label with each of its texts.
void lookAtEveryLabel(const char* language, const std::function<void(TestApp&, const Seen&)>& look) {
  const bool english = language == std::string_view("English");
  // Shared by all visits of one language, so a label that returns on many screens is measured
  // again only when its text differs.
  std::set<std::string> checked;
  for (const Visit& visit : allVisits()) {
    if (visit.program != kLiveProgram && !english) continue;  // The older projects speak English only.
    TestApp app({.language = language, .interstitials = false}, findProgram(visit.program)->scenes());
    const auto check = [&] {
      for (const Seen& seen : app.look().objects) {
        if (seen.text && checked.insert(seen.path + *seen.text).second) look(app, seen);
      }
    };
    // Looks at regular frames catch what passes between the moments at which the walk itself calls
    // check.
    app.afterFrame = [&] {
      if (gameClock().frame % kFramesBetweenLooks == 0) check();
    };
    visit.walk(app, check);
  }
}

using EveryLanguage = testing::TestWithParam<Language>;

TEST_P(EveryLanguage, NoLabelOnAnyScreenIsClippedOrLacksAGlyph) {
  lookAtEveryLabel(GetParam().name, [](TestApp& app, const Seen& seen) {
    // The message is built only when the check fails.
    EXPECT_FALSE(app.isClipped(seen)) << seen.path << ": " << *seen.text;
  });
}

INSTANTIATE_TEST_SUITE_P(Labels, EveryLanguage, testing::ValuesIn(AppLocalizationManager::languages()),
                         [](const auto& info) { return info.param.name; });

using EveryWrappingScript = testing::TestWithParam<const char*>;

TEST_P(EveryWrappingScript, NoLabelOnAnyScreenBreaksAgainstIt) {
  lookAtEveryLabel(GetParam(), [](TestApp& app, const Seen& seen) {
    // Some objects have text but no label, and without one there is neither a language nor a box
    // to measure.
    if (!seen.label) return;
    const std::vector<std::string> lines = app.linesOf(seen);
    // The rules go by the label's own language code, such as "ko", not by the name that the test
    // is given.
    const std::optional<std::string> fault = misbreak(seen.label->language, lines);
    // Reading the fault here is sound because the message is evaluated only when there is one.
    EXPECT_FALSE(fault) << seen.path << ": " << *fault;
    const std::optional<std::string> early = needlessBreak(seen.label->language, lines, lineCounterOf(app, seen));
    EXPECT_FALSE(early) << seen.path << ": " << *early;
  });
}

// Korean is judged by misbreak alone, since needlessBreak returns at once for it.
INSTANTIATE_TEST_SUITE_P(Labels, EveryWrappingScript,
                         testing::Values("Korean", "Japanese", "ChineseSimplified", "ChineseTraditional"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
