#include "localization/app_localization_manager.h"
#include "shell/orv_ads_manager.h"
#include "shell/promotion/offline_banners.h"
#include "shell/rating/rating.h"
#include "shell/scenes.h"
#include "shell/start/splash.h"
#include "widgets/widgets.h"

void addProcessWideObjects(Node& root) {
  root.addChild("AppLocalizationManager").add<AppLocalizationManager>();
  root.addChild("OrvAdsManager").add<OrvAdsManager>();
  root.addChild("AdsManager").add<AdsManager>().OfflineBannerPrefab = buildPromotionPanel;
  root.addChild("RateHolder").add<ShowAd>();
}

void buildStartScene(Node& root) {
  // The menu follows within two frames, so this is only its first colour, with nothing to rasterise.
  root.addChild("Main Camera").add<Camera>().background = catalog::categories().front().color;
  addProcessWideObjects(root);
  root.addChild("Splash").add<Splash>();
}
