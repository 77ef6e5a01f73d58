#pragma once

#include "games/frame/game_round_frame.h"

namespace obj_smasher {

struct Pace {
  float _genTimer = 1;  ///< Seconds to the next insect.
  float _moveSpeed = 0;
  int Level = 1;
};

/// The pace that a spawn at this score sets.
Pace paceAt(int score, Pace before);

void build(Node& root);

}  // namespace obj_smasher

/// Insects crawl towards a cake, ever faster, and are smashed with a tap. The round lasts as long as the cake.
class GameManager_ObjSmasher : public GameRoundFrame {
 public:
  GameManager_ObjSmasher()
      : GameRoundFrame({.game = "ObjSmasher",
                        .category = "Reflex",
                        .pointsPerAnswer = 50,
                        .bestKey = "BestObjSmasher",
                        .ranking = "ObjSmasher",
                        .unit = &Texts::Insects}) {}

  static inline Ref<GameManager_ObjSmasher> instance;

  Ref<Text> LevelText;
  Ref<Node> insectLayer;
  std::vector<Template> ObjectPrefab;
  std::vector<Ref<Node>> ObjPositions;
  obj_smasher::Pace pace;

  void GenInsects();

  void onCreate() override { instance = this; }
  void onLateFrame() override { LevelText->show(pace.Level); }

 private:
  void startRound() override { _tempGenTimer = pace._genTimer; }
  void playFrame() override;

  float _tempGenTimer = 0;
};
