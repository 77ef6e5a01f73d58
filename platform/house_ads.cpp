/*
 * Plays the part of an ad network on a clock that moves only through `advance`. An interstitial
 * needs a finished start-up, a load request and the end of the quiet time; showing it uses up the
 * request. While its poster is set the game is covered, until `close` clears it.
 */
#include "platform/house_ads.h"

#include <array>

namespace {

constexpr double kStartUpSeconds = 0.2;
constexpr std::array kApps{"istrane", "pomberly", "crumwell", "vardel"};
constexpr Color kCloseColor = Color::hex(0x1F2440);

// Turns wrap around the four names: turn 5 takes index 1. The turn must not be negative.
Sprite promotion(int turn, const char* kind) { return std::string("promo/") + kApps.at(turn % kApps.size()) + kind; }

std::string nameOf(AdPlacement placement) { return placement == AdPlacement::Default ? "Default" : "Gameplay"; }

DrawItem itemAt(const Rect& box, PicturePaint paint) {
  paint.size = box.size();
  return {.paint = paint, .centre = box.centre(), .clip = box};
}

}  // namespace

void HouseAds::initialize(bool userConsent) {
  log_.write(LogKind::Ad, userConsent ? "initialize with consent" : "initialize without consent");
  // A repeated call keeps the first deadline.
  if (!readyAt_) readyAt_ = now_ + kStartUpSeconds;
}

void HouseAds::loadInterstitial(AdPlacement placement) {
  log_.write(LogKind::Ad, "load interstitial " + nameOf(placement));
  requested_ = true;
}

bool HouseAds::isInterstitialAvailable(AdPlacement /*placement*/) const {
  return interstitials_ && ready_ && requested_ && now_ >= quietUntil_;
}

void HouseAds::showInterstitial(AdPlacement placement) {
  if (!isInterstitialAvailable(placement)) return;
  log_.write(LogKind::Ad, "show interstitial " + nameOf(placement));
  poster_ = promotion(++postersShown_, "_poster");
  requested_ = false;
  quietUntil_ = now_ + kQuietSeconds;
}

void HouseAds::showBanner(BannerView view, AdPlacement placement) {
  log_.write(LogKind::Ad, "show banner " + nameOf(placement));
  banner_ = promotion(view.id, "_banner");
}

void HouseAds::advance(double seconds) {
  now_ += seconds;
  // Passes only once, so the success signal is raised a single time.
  if (ready_ || !readyAt_ || now_ < *readyAt_) return;
  ready_ = true;
  initializationSuccess.raise();
}

void HouseAds::handle(const PointerEvent& event, Vec2 stagePoint) {
  const bool onButton = kCloseButton.contains(stagePoint);
  if (event.kind == PointerEvent::Kind::Down) closePressed_ = onButton;
  // Closing takes a press and a release both on the button. Any release clears the press, so
  // sliding off and letting go cancels it.
  if (event.kind == PointerEvent::Kind::Up && std::exchange(closePressed_, false) && onButton) close();
}

void HouseAds::close() {
  log_.write(LogKind::Ad, "close interstitial");
  poster_.reset();
  // The quiet time starts again at closing: shown at 130 and closed at 140, the next may come at
  // 260.
  quietUntil_ = now_ + kQuietSeconds;
}

void HouseAds::appendTo(DrawList& list) const {
  if (banner_) list.items.push_back(itemAt({{0, kStageHeight}, Viewport::kContent}, {.sprite = *banner_}));
  if (!poster_) return;
  // Later items lie on top, so the button follows the poster. Half its width of 132 as radius
  // makes it a circle.
  list.items.push_back(itemAt(kStageRect, {.sprite = *poster_}));
  list.items.push_back(itemAt(kCloseButton, {.color = kCloseColor, .radius = kCloseButton.size().x / 2}));
  list.items.push_back(
      itemAt(Rect::around(kCloseButton.centre(), kCloseButton.size() / 2.0f), {.sprite = "icons/close"}));
}
