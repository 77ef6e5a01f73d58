#pragma once

#include "engine/scene/random.h"
#include "tests/players/player.h"

/// One thoughtless act: a tap, a double tap, a long press, a drag, the back key, the pause button or a wait.
void monkeyAct(Player& player, Random& random);

/// A menu shows: the live one, or an older project's own, which has "btnPlay".
bool isAtMenu(Player& player);

/// Finds the way to a menu from wherever the app is, by the buttons alone. Throws when there is none.
void findWayBack(Player& player);
