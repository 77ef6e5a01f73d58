/*
 * Decides when to ask for a rating and records the answers. CallAds moves a stored step through a
 * cycle and at two of the steps opens the rate panel through ShowRate, unless the player has
 * answered for good. A refusal leads on to the feedback panel, which keeps its answer under a key
 * of its own. PopupView opens the rate dialog and only logs its result.
 */
#include "shell/rating/rating.h"

#include "engine/scene/preferences.h"
#include "shell/addresses.h"

namespace {

constexpr const char* kCycleKey = "AdsFrequency";
constexpr const char* kRateKey = "RateUs";
constexpr const char* kFeedbackKey = "Feedback";
constexpr int kAnsweredForGood = 5;
constexpr int kCycleLength = 9;
constexpr int kFirstAskingStep = 3;
constexpr int kSecondAskingStep = 7;
constexpr int kStarsOfAFan = 3;

}  // namespace

void ShowAd::onCreate() {
  Instance = this;
  node().surviveLoads();
}

void ShowAd::CallAds() {
  const int step = prefs().getInt(kCycleKey);
  // Without a panel the step does not move, so no asking step is used up. Steps run from 0 to 8,
  // and 8 wraps to 0.
  if (!RatePanel || step < 0 || step >= kCycleLength) return;
  if (step == kFirstAskingStep || step == kSecondAskingStep) ShowRate();
  prefs().setInt(kCycleKey, (step + 1) % kCycleLength);
}

void ShowAd::ShowRate() {
  if (prefs().getInt(kRateKey) != kAnsweredForGood) RatePanel->setActive(true);
}

void ShowAd::btnYesRate() {
  // Without a connection the panel stays open and no answer is recorded, so the question can come
  // again.
  if (services().device.reachability() == Reachability::NotReachable || !PopupView::instance) return;
  RatePanel->setActive(false);
  prefs().setInt(kRateKey, kAnsweredForGood);
}

void ShowAd::btnNeverRate() {
  prefs().setInt(kRateKey, kAnsweredForGood);
  RatePanel->setActive(false);
  if (prefs().getInt(kFeedbackKey) != kAnsweredForGood) FeedBackPanel->setActive(true);
}

void ShowAd::btnFeedbackNever() {
  prefs().setInt(kFeedbackKey, kAnsweredForGood);
  FeedBackPanel->setActive(false);
}

// A target of 2 lights the first two stars and offers feedback; 3 is the least that offers the
// rate button instead.
void RateUsStarHandler::EnableStars(int target) {
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->setActive(i < target);
  _feedbackBtn->setActive(target < kStarsOfAFan);
  _rateUsBtn->setActive(target >= kStarsOfAFan);
}

void RateUsStarHandler::AskLater() {
  EnableStars(0);
  // EnableStars(0) has just shown this button, because 0 is below 3.
  _feedbackBtn->setActive(false);
}

void PopupView::onStart() { gameLink = addresses::kOwnStorePage + services().device.applicationIdentifier(); }

void PopupView::onEnable() { services().dialogs.rateCompleted.subscribe(*this, &PopupView::OnRateUSPopupComplete); }

void PopupView::onDisable() { services().dialogs.rateCompleted.unsubscribe(*this); }

void PopupView::OnRatePopUp() {
  services().dialogs.show(
      {"Like this game?", "Please rate to support future updates!", "Rate app", "Later", "No, thanks", gameLink});
}

void PopupView::OnRateUSPopupComplete(RateAnswer answer) {
  switch (answer) {
    case RateAnswer::Rated:
      return logInfo("Rate Button pressed");
    case RateAnswer::Remind:
      return logInfo("Remind Button pressed");
    case RateAnswer::Declined:
      return logInfo("Declined Button pressed");
  }
}
