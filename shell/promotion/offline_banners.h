#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localization/texts.h"

/// Holds the promotion panel's template for the whole run.
class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> Instance;

  Template OfflineBannerPrefab;

  void onCreate() override;
};

/// Chooses one of the promoted apps and opens the promotion panel on it.
class GotoLink : public Component {
 public:
  void goToVardel() { choose("Vardel"); }
  void goToCrumwell() { choose("Crumwell"); }
  void goToIstrane() { choose("Istrane"); }
  void goToPomberly() { choose("Pomberly"); }
  void goToTolvani() { choose("Tolvani"); }

 private:
  static void choose(const char* app);
};

/// The promotion panel: shows the app that "ConfirmGame" names, and opens its store page.
class OfflineBanners : public Component {
 public:
  static constexpr const char* kTag = "OB";

  struct Data {
    Sprite Icon;
    std::string GameName;
    std::string Description;
  };

  std::vector<Ref<Node>> Banners;
  Data _vardel, _crumwell, _istrane, _pomberly, _tolvani;
  Ref<Node> ConfirmationPanel;
  Ref<Image> _icon;
  Ref<Text> _gameName;
  Ref<Text> _description;

  void Confirm();
  void btnViewDetails();
  void btnHideConfirmationPanel();

  void goToVardel();
  void goToCrumwell();
  void goToIstrane();
  void goToPomberly();
  void goToTolvani();
};

struct PromotedApp {
  const char* key;
  const char* icon;
  TextKey title;
  TextKey description;
  void (GotoLink::*choose)();
  OfflineBanners::Data OfflineBanners::*data;
  void (OfflineBanners::*openStore)();
};

extern const std::array<PromotedApp, 5> kPromotedApps;
