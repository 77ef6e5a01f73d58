/*
 * Subscribes to the ad network's success event in onEnable and starts initialisation in onStart,
 * so that the event loads the first interstitial and shows the banner.
 */
#include "shell/orv_ads_manager.h"

void OrvAdsManager::onCreate() {
  if (instance) {
    // A second copy is disabled and removed, so instance stays the first one across scene loads.
    setEnabled(false);
    node().destroy();
    return;
  }
  instance = this;
  node().surviveLoads();
}

void OrvAdsManager::onEnable() {
  services().ads.initializationSuccess.subscribe(*this, &OrvAdsManager::onAdsInitializationSuccess);
}

void OrvAdsManager::onDisable() { services().ads.initializationSuccess.unsubscribe(*this); }

void OrvAdsManager::onStart() { services().ads.initialize(true); }

void OrvAdsManager::onAdsInitializationSuccess() {
  Ads& ads = services().ads;
  ads.loadInterstitial(AdPlacement::Default);
  bannerView = ads.createBannerView();
  ads.showBanner(*bannerView, AdPlacement::Gameplay);
}

void OrvAdsManager::ShowAd() {
  Ads& ads = services().ads;
  if (ads.isInterstitialAvailable(AdPlacement::Default)) ads.showInterstitial(AdPlacement::Gameplay);
  ads.loadInterstitial(AdPlacement::Default);
}
