/*
 * Builds the tutorials scene: a hidden carousel for each game of the catalog, with the back
 * button, the toggle and the skip button added after them. Building also hands the manager its
 * references, and the manager later picks the page to show.
 */
#include "shell/carousel/scene.h"

#include "shell/scenes.h"
#include "shell/tutorials/tutorials_manager.h"
#include "widgets/widgets.h"

using namespace widgets;

namespace {

constexpr float kSecondsPerStep = 7;

Node& tutorialPage(Node& parent, const catalog::Game& game) {
  const auto& steps = game.tutorial.steps;
  const auto fillPage = [&](Node& page, int i) {
    Node& face = card(page, "Step", {0, 130}, {860, 1220}).node();
    label(face, "Game", game.title, {0, 535}, {780, 90}, theme::kHeadingSize);
    // Steps count from 0 but picture names from 1, so step 0 of art "x" loads "tutorials/x_1".
    picture(face, "Picture", "tutorials/" + game.art + "_" + std::to_string(i + 1), {0, 80}, Vec2(780));
    label(face, "Text", steps[i], {0, -452}, {780, 250}, 48);
  };
  // The manager gives the background this game's colour, so the title and the dots need one that
  // reads on it.
  const Color ink = theme::textOn(game.color);
  ScrollSnapRect& carousel = buildCarousel(parent, game.tutorial.page, static_cast<int>(steps.size()),
                                           {.arrowsY = 210, .dotsY = -525, .dotColor = ink}, fillPage);
  carousel.animTimer = kSecondsPerStep;
  carousel.node().add<SliderAnim>();
  title(carousel.node(), &Texts::How_To_Play, ink).fontSize = 76;
  // Pages start hidden; TutorialsManager::onStart activates the one it needs.
  carousel.node().setActive(false);
  return carousel.node();
}

}  // namespace

void buildTutorialsScene(Node& root) {
  root.addChild("Main Camera").add<Camera>();
  Node& layer = canvas(root, "Canvas");
  auto& manager = layer.add<TutorialsManager>();
  manager.BG = box(layer, "BG", {0, 0}, kStageSize, theme::kBlue);
  // Passed as a function, not as a fixed colour, because the manager changes BG after the scene is
  // built.
  surroundWith(manager.BG->node(), [background = manager.BG] { return background->color; });

  Image& shade = box(layer, "Pages", {0, 0}, kStageSize, theme::kInk.withAlpha(0.06f));
  shade.bottomColor = theme::kInk.withAlpha(0.2f);
  // The key has to be the page name, since the manager looks its page up by it.
  for (const catalog::Game& game : catalog::games())
    manager._tutorials[game.tutorial.page] = tutorialPage(shade.node(), game);

  roundButton(layer, "btnBack", "back", theme::kHudLeft).onClick(manager, &TutorialsManager::btnBack);
  Node& plate = box(layer, "Plate", {0, -630}, {720, 116}, theme::kPlate, 44).node();
  manager._toggleDontShow = toggle(plate, "toggleDontShow", &Texts::Dont_Show_Again, {0, 0}, 670, theme::kWhite);
  button(layer, "btnSkip", &Texts::SKIP, {0, -810}, {720, 180}, theme::kRight)
      .onClick(manager, &TutorialsManager::btnGotoScene);
  manager.LoadingPanel = loadingPanel(layer);
}
