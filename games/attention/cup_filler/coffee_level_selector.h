#pragma once

#include "engine/engine.h"
#include "games/attention/cup_filler/rules.h"

/// The level select: marks the highest open level and says what opens the next.
class CoffeeLevelSelector : public Component {
 public:
  std::array<Ref<Node>, cup_filler::kLevelCount> btn;
  Ref<Text> txtDet;

  void btnLevelSelect(const std::string& SceneName);
  void btnBack();

  void onStart() override;
};

/// Opens its level's button if the level is unlocked. Its node is named by the level's number.
class btnManager : public Component {
 public:
  std::vector<Ref<Text>> txts;

  void onStart() override;
};
