#pragma once

#include <optional>

#include "engine/services/services.h"

/// Starts the ad network, shows its banner, and is the games' one way to an interstitial.
class OrvAdsManager : public Component {
 public:
  static inline Ref<OrvAdsManager> instance;

  std::optional<BannerView> bannerView;

  /// Shows an interstitial if one is loaded, and asks for the next in any case.
  void ShowAd();
  void onAdsInitializationSuccess();

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onStart() override;
};
