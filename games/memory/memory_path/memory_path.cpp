/*
 * Plays rounds in which a ball shows a route over some hoops and the player taps them in order.
 * The manager fills Homes with the route; the ball walks through it by index and then opens the
 * taps. Each right tap takes the front hoop away, and an empty Homes leads to the next route. Ball
 * and hoops reach this shared list through the manager's static instance.
 */
#include "games/memory/memory_path/memory_path.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kStartWait = 0.5f;
constexpr float kNextRouteWait = 2;

}  // namespace

int memory_path::housesAfter(int level) {
  constexpr std::array kOneMoreFrom{4, 7, 11, 16};
  // Takes one hoop off the most for each threshold still ahead: 3 below level 4, then 4, 5 from 7,
  // 6 from 11, and 7 from 16 on.
  return kMostHouses - static_cast<int>(std::ranges::count_if(kOneMoreFrom, [&](int from) { return level < from; }));
}

void GameManager_MemoryCarPath::setLevel(int level) {
  Level = level;
  prefs().setInt("CarPathLevel", level);
  LevelText->show(level);
}

void GameManager_MemoryCarPath::layOutRoute(int MaxHouses) {
  // Hoops of the last route are still showing, since a tap removes them only from Homes.
  for (const Ref<Node>& home : AllHomes) home->setActive(false);
  rng().shuffle(AllHomes);
  Homes.assign(AllHomes.begin(), AllHomes.begin() + MaxHouses);
  for (const Ref<Node>& home : Homes) home->setActive(true);
  instantiate(CarPrefab, *court).setPosition(Homes.front()->position());
}

void GameManager_MemoryCarPath::GenPuzzle() {
  setGameplay(false);
  start(_GenPuzzle());
}

Routine GameManager_MemoryCarPath::_GenPuzzle() {
  co_await delay(kNextRouteWait);
  if (over()) co_return;  // A route can still be finished in the second after a wrong tap.
  // Counted from the level just finished, before it is raised: after level 3 the next route has 3
  // hoops, and the fourth comes with level 5.
  const int houses = memory_path::housesAfter(Level);
  setLevel(Level + 1);
  layOutRoute(houses);
}

void CarController_MemoryCarPath::onCreate() { callLater(&CarController_MemoryCarPath::StartMove, kStartWait); }

void CarController_MemoryCarPath::onFrame() {
  if (!_startMove) return;
  GameManager_MemoryCarPath& game = *GameManager_MemoryCarPath::instance;
  const Vec2 hoop = game.Homes.at(target_)->position();
  node().setPosition(moveTowards(node().position(), hoop, _moveSpeed * deltaTime()));
  // The target moves on only when the ball has arrived, as the first test cuts the second short.
  // Past the last hoop the code falls through to the ending.
  if (!samePlace(node().position(), hoop) || ++target_ < game.Homes.size()) return;

  _startMove = false;
  node().get<Animator>().play("drop");
  node().destroyAfter(memory_path::kLingerSeconds);
  game.setGameplay(true);
}

void BasketController::onPointerDown() {
  GameManager_MemoryCarPath& game = *GameManager_MemoryCarPath::instance;
  if (!game.gameplay()) return;
  const bool right = game.Homes.front() == node();
  game.answer(right);
  if (!right) return;

  node().get<Animator>().play("scored");
  game.Homes.erase(game.Homes.begin());
  if (game.Homes.empty()) game.GenPuzzle();
}
