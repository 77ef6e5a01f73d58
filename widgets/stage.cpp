/*
 * Builds the base of a scene under a root node: a camera, a low-ordered backdrop layer and a
 * canvas for content. One backdrop colour feeds the gradient and, slightly darkened, the camera's
 * background. A component can then overwrite that background through the shared `Camera::main`.
 */
#include "widgets/stage.h"

#include <algorithm>

#include "engine/media/audio_source.h"
#include "widgets/shapes.h"

namespace widgets {
namespace {

/// Darker and richer: black alone would turn the yellows muddy.
Color deeper(Color color) {
  // The 0.01 floor keeps the division below from dividing by zero on black.
  const float brightest = std::max({color.r, color.g, color.b, 0.01f});
  // The strongest channel stays and weaker ones sink: {0.8, 0.4, 0} gives {0.8, 0.2, 0}.
  const Color squared{color.r * color.r / brightest, color.g * color.g / brightest, color.b * color.b / brightest};
  return color.mixed(squared, 0.4f).darker(0.07f);
}

constexpr Color surroundOf(Color backdrop) { return backdrop.darker(0.06f); }

class Surround : public Component {
 public:
  std::function<Color()> stageColor;

 private:
  void onLateFrame() override { Camera::main->background = surroundOf(stageColor()); }
};

}  // namespace

void surroundWith(Node& node, std::function<Color()> stageColor) {
  // `stageColor` is called again on every late frame, so whatever it captures must outlive the
  // component.
  node.add<Surround>().stageColor = std::move(stageColor);
}

Node& gradient(Node& canvasNode, Color color) {
  Image& wash = box(canvasNode, "Gradient", {0, 0}, kStageSize, color.lighter(0.1f));
  wash.node().clipsChildren = true;
  wash.bottomColor = deeper(color);
  disc(wash.node(), "UpperGlow", {440, 700}, 760, theme::kWhite.withAlpha(0.08f));
  disc(wash.node(), "LowerGlow", {-520, -680}, 920, theme::kWhite.withAlpha(0.06f));
  return wash.node();
}

Camera& cameraAndBackdrop(Node& root, const Backdrop& backdrop, float worldHeight) {
  Node& cameraNode = root.addChild("Main Camera");
  auto& camera = cameraNode.add<Camera>();
  camera.height = worldHeight;
  camera.background = surroundOf(backdrop.color);
  cameraNode.add<AudioSource>();

  Node& layer = canvas(root, "Backdrop", theme::kBackdropOrder);
  // A setting replaces the gradient, but the colour still tints the surround.
  if (backdrop.setting) {
    picture(layer, "Setting", backdrop.setting, {0, 0}, kStageSize);
  } else {
    gradient(layer, backdrop.color);
  }
  return camera;
}

Node& canvas(Node& root, std::string name, int order) {
  Node& node = root.addChild(std::move(name));
  node.sortingOrder = order;
  node.add<Canvas>();
  return node;
}

Node& stage(Node& root, const Backdrop& backdrop, float worldHeight) {
  cameraAndBackdrop(root, backdrop, worldHeight);
  return canvas(root, "Canvas");
}

}  // namespace widgets
