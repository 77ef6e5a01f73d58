#pragma once

/// Every address that the game opens. They are placeholders until the apps are published.
namespace addresses {

inline constexpr const char* kPrivacyPolicy = "https://example.com/tolvani/privacy";

inline constexpr const char* kAllApps = "https://example.com/store";
inline constexpr const char* kVardel = "https://example.com/store/vardel";
inline constexpr const char* kCrumwell = "https://example.com/store/crumwell";
inline constexpr const char* kIstrane = "https://example.com/store/istrane";
inline constexpr const char* kPomberly = "https://example.com/store/pomberly";
inline constexpr const char* kTolvani = "https://example.com/store/tolvani";

/// Followed by the application identifier.
inline constexpr const char* kOwnStorePage = "market://details?id=";

}  // namespace addresses
