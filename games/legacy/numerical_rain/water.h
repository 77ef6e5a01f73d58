#pragma once

#include <array>

#include "engine/engine.h"

namespace numerical_rain {

/// Rises with every drop that reaches it. At the last level the rain stops and a second chance is offered.
class Water : public Component {
 public:
  static constexpr int kLevels = 4;

  Ref<Node> newdrop;
  Ref<AudioSource> watersplash;
  Ref<Node> GameoverPanel;
  Ref<Node> Rewardedvid;  ///< The second-chance panel.
  Ref<Node> Skip;
  std::array<Ref<Node>, kLevels> waterlevel;  ///< The indicators, lowest first.
  Color dryColor;
  Color floodedColor;
  std::array<Vec2, kLevels> levelScales{};

  bool collide = false;  ///< A drop has entered since the last frame.
  int count = 0;

  /// Takes the second chance.
  void Rewardedvideo();
  /// Declines it.
  void SkipVid();
  void CallSkip();

  void onStart() override { clearIndicators(); }
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void rise();
  void clearIndicators();
  void hideOffer();
};

}  // namespace numerical_rain
