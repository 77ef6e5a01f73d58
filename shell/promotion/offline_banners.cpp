/*
 * Turns a tap on a promoted app into a confirmation panel and then a store page. The choice
 * travels as a key in the preferences: GotoLink::choose stores it, Confirm looks it up to fill the
 * panel, and btnViewDetails looks it up again to open the link. AdsManager must exist with its
 * template set before the first choice, since choose builds the panel from it when none is found.
 */
#include "shell/promotion/offline_banners.h"

#include <algorithm>

#include "engine/scene/preferences.h"
#include "engine/services/services.h"
#include "shell/addresses.h"

// A row's key must equal the string that its GotoLink method passes to choose, or chosenApp finds
// nothing.
const std::array<PromotedApp, 5> kPromotedApps{{
    {"Vardel", "promo/vardel", &Texts::Vardel_Page, &Texts::If_you_are_a_thinker_and_spend_most, &GotoLink::goToVardel,
     &OfflineBanners::_vardel, &OfflineBanners::goToVardel},
    {"Crumwell", "promo/crumwell", &Texts::Crumwell, &Texts::Crumwell_is_here_Now, &GotoLink::goToCrumwell,
     &OfflineBanners::_crumwell, &OfflineBanners::goToCrumwell},
    {"Istrane", "promo/istrane", &Texts::Istrane, &Texts::Do_you_think_you_have_what_it_takes, &GotoLink::goToIstrane,
     &OfflineBanners::_istrane, &OfflineBanners::goToIstrane},
    {"Pomberly", "promo/pomberly", &Texts::Pomberly, &Texts::Pomberly_is_a_game, &GotoLink::goToPomberly,
     &OfflineBanners::_pomberly, &OfflineBanners::goToPomberly},
    {"Tolvani", "promo/tolvani", &Texts::Tolvani_Brain_Games, &Texts::When_you_think_about_learning,
     &GotoLink::goToTolvani, &OfflineBanners::_tolvani, &OfflineBanners::goToTolvani},
}};

namespace {

constexpr const char* kChosenAppKey = "ConfirmGame";

const PromotedApp* chosenApp() {
  const auto* app = std::ranges::find(kPromotedApps, prefs().getString(kChosenAppKey), &PromotedApp::key);
  // Null when the stored key names no app, so callers test the result before using it.
  return app == kPromotedApps.end() ? nullptr : app;
}

}  // namespace

void AdsManager::onCreate() {
  Instance = this;
  node().surviveLoads();
}

void GotoLink::choose(const char* app) {
  prefs().setString(kChosenAppKey, app);
  Ref<Node> panel = findTagged(OfflineBanners::kTag);
  if (!panel) panel = instantiate(AdsManager::Instance->OfflineBannerPrefab);
  panel->get<OfflineBanners>().Confirm();
}

void OfflineBanners::Confirm() {
  if (const PromotedApp* app = chosenApp()) {
    _icon->sprite = (this->*app->data).Icon;
    _gameName->text = texts().*app->title;
    _description->text = texts().*app->description;
  }
  ConfirmationPanel->setActive(true);
}

void OfflineBanners::btnViewDetails() {
  // The link is opened first, as closing the panel can destroy this component.
  if (const PromotedApp* app = chosenApp()) (this->*app->openStore)();
  btnHideConfirmationPanel();
}

void OfflineBanners::btnHideConfirmationPanel() {
  // Offline the panel is only hidden, and choose finds it again by its tag; otherwise the whole
  // node goes, and the next choice builds a new one.
  if (services().device.reachability() == Reachability::NotReachable) {
    ConfirmationPanel->setActive(false);
  } else {
    node().destroy();
  }
}

void OfflineBanners::goToVardel() { services().device.openLink(addresses::kVardel); }
void OfflineBanners::goToCrumwell() { services().device.openLink(addresses::kCrumwell); }
void OfflineBanners::goToIstrane() { services().device.openLink(addresses::kIstrane); }
void OfflineBanners::goToPomberly() { services().device.openLink(addresses::kPomberly); }
void OfflineBanners::goToTolvani() { services().device.openLink(addresses::kTolvani); }
