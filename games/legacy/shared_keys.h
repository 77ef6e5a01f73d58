#pragma once

// The older projects' preference keys. Nothing resets any of them but "count".
namespace legacy {

/// The running score of every project that shows one.
inline constexpr const char* kScoreKey = "Score";
inline constexpr int kPoints = 100;
/// The running count of fed fish and collected beach items.
inline constexpr const char* kCorrectKey = "Correct";
/// Fish fed on the present level.
inline constexpr const char* kFedKey = "count";

// Each is 1 once that project's tip has been closed.
inline constexpr const char* kFeedTipKey = "Clos";
inline constexpr const char* kBeachTipKey = "Off";
inline constexpr const char* kDivideTipKey = "On";

}  // namespace legacy
