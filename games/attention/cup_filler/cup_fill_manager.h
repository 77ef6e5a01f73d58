#pragma once

#include "games/attention/cup_filler/cup_manager.h"
#include "games/attention/cup_filler/rules.h"

/// A machine's button: the first press starts filling the cup under it, the second serves it.
/// Its looks are its children "btnWhite", "btnGrey", "btnGreen" and "btnRed".
class CupFillManager : public Component {
 public:
  Ref<Node> CupHolder;
  float FillSpeed = 0;  ///< Of the streams, in world units a second.

  /// The streams fall until they are this high.
  static constexpr float kStreamRestY = 20;

  void btnFill();
  /// The cup can be served now.
  bool ready() const { return _AllowFill && gauges().ready(); }

  void onFrame() override;

 private:
  void startFilling(CupManager& cup);
  void pour();
  void serve(CupManager& cup);
  Routine DelieverCup(Ref<CupManager> cup);
  void showPoints(int points) const;
  void showLook(std::string_view look) const;
  cup_filler::Gauges gauges() const { return {FillerImage->fillAmount, OverFillerImage->fillAmount}; }

  Ref<Node> CupFiller1, CupFiller2;
  Ref<Image> FillerImage, OverFillerImage;
  bool _checker = false;    ///< It is filling.
  bool _AllowFill = false;  ///< The next press serves.
  bool _DelCup = false;     ///< The cup will be wasted.
};
