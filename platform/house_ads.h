#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/services/services.h"

/// Stands in for an ad network with our own promotion pictures, and needs no connection.
class HouseAds : public Ads {
 public:
  /// No interstitial loads within this many seconds of the start or of the last one.
  static constexpr double kQuietSeconds = 120;
  static inline const Rect kCloseButton = Rect::around({kStageWidth - 120, 120}, {132, 132});

  HouseAds(Log& log, bool interstitials) : log_(log), interstitials_(interstitials) {}

  void initialize(bool userConsent) override;
  void loadInterstitial(AdPlacement placement) override;
  bool isInterstitialAvailable(AdPlacement placement) const override;
  void showInterstitial(AdPlacement placement) override;
  BannerView createBannerView() override { return {bannersMade_++}; }
  void showBanner(BannerView view, AdPlacement placement) override;

  void advance(double seconds);
  /// While an interstitial shows, the game stands still and the input is the ad's.
  bool coversGame() const { return poster_.has_value(); }
  void handle(const PointerEvent& event, Vec2 stagePoint);
  void close();
  void appendTo(DrawList& list) const;

 private:
  Log& log_;
  bool interstitials_;
  double now_ = 0;
  std::optional<double> readyAt_;
  bool ready_ = false;
  bool requested_ = false;
  double quietUntil_ = kQuietSeconds;
  int postersShown_ = 0;
  int bannersMade_ = 0;
  std::optional<Sprite> poster_;
  std::optional<Sprite> banner_;
  bool closePressed_ = false;
};
