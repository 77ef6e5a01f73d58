#pragma once

#include "engine/engine.h"
#include "games/attention/train_colors/scene.h"
#include "shell/routing_keys.h"

class SelectLevel_train : public Component {
 public:
  /// Every level is the same round, which draws its own layout.
  void btnLevelSelect(int /*LevelNumber*/) { scenes().load(train_colors::kPlayScene); }

  void btnBack() { returnToCard("TrainColors", "Attention"); }
};

/// Opens its level's button when the key that is named like its node says so.
class btnSelectionManager : public Component {
 public:
  void onStart() override {
    if (prefs().getString(node().name) != "Complete") return;
    node().get<Button>().interactable = true;
    if (node().childCount() > 0) node().child(0).get<Text>().color = Color{};
  }
};
