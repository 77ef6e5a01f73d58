/*
 * Spawns bubbles on a countdown, with random places, sizes and speeds; each rises until it passes
 * the surface and destroys itself.
 */
#include "games/attention/fish_feed/bubbles.h"

void BubbleManager::onFrame() {
  node().moveAlongOwnAxes({0, MoveSpeed * deltaTime()});
  if (node().anchoredPosition.y > kSurfaceY) node().destroy();
}

void BubbleGenerator::onFrame() {
  TempGenTime -= deltaTime();
  if (TempGenTime > 0) return;
  // Starts afresh instead of adding up, so a long frame still makes only one bubble.
  TempGenTime = GenerateTimer;

  Node& bubble = instantiate(BubblePrefab, *WaterParent);
  bubble.setPosition(rng().pick(BubblePositions)->position());
  bubble.setSiblingIndex(0);
  bubble.scale = Vec2(rng().real(0.3f, 0.7f));
  bubble.get<BubbleManager>().MoveSpeed = rng().real(0.3f, 0.5f);
}
