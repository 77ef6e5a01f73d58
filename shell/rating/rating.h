#pragma once

#include <string>
#include <vector>

#include "engine/services/services.h"

/// Asks the player now and then to rate the app, and for feedback if they decline. It shows no ads.
class ShowAd : public Component {
 public:
  static inline Ref<ShowAd> Instance;

  Ref<Node> RatePanel;
  Ref<Node> FeedBackPanel;

  /// One step of a cycle of nine, of which the fourth and the eighth ask.
  void CallAds();
  void ShowRate();
  void btnYesRate();
  void btnLaterRate() { RatePanel->setActive(false); }
  void btnNeverRate();
  void btnFeedbackYes() { FeedBackPanel->setActive(false); }
  void btnFeedbackNo() { FeedBackPanel->setActive(false); }
  void btnFeedbackNever();

  void onCreate() override;
};

/// The row of stars. Few stars offer the feedback button, many the rate button.
class RateUsStarHandler : public Component {
 public:
  std::vector<Ref<Node>> stars;
  Ref<Node> _feedbackBtn;
  Ref<Node> _rateUsBtn;

  void EnableStars(int target);
  void AskLater();
};

/// Opens the platform's own rate dialog.
class PopupView : public Component {
 public:
  static inline Ref<PopupView> instance;

  std::string gameLink;

  void OnRatePopUp();
  void OnRateUSPopupComplete(RateAnswer answer);

  void onCreate() override { instance = this; }
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
};
