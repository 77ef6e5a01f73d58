#pragma once

#include "shell/catalog.h"

class FavriteManager;
class MainMenuManager;
class Node;
class ShowAd;

/// Build index 0.
void buildStartScene(Node& root);
/// "MainMenu".
void buildMainMenuScene(Node& root);
/// "Tutorials".
void buildTutorialsScene(Node& root);

/// What lives for the whole run: the text table, the two ad managers and the rate-us holder.
void addProcessWideObjects(Node& root);

// The parts that those scenes are made of.
void buildRatePanels(Node& layer, ShowAd& holder);
Node& buildPromotionPanel(Node& parent);
Node& buildMoreGamesPanel(Node& canvas, MainMenuManager& menu);
void buildMenuPanels(Node& canvas, MainMenuManager& menu);
void buildFavouritesPanel(Node& canvas, FavriteManager& favourites);
