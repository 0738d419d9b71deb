/*
 * Computes scales and positions from the scene's present size and applies them to nodes. The
 * placing functions hand their calculation to KeepPlaced, which runs it at once and after each
 * resize, so a calculation must give the same result however often it runs.
 */
#include "client/ui/toolkit/Scaling.h"

#include "engine/scene/Director.h"

namespace qz {

using namespace engine;

namespace {

// The share of the spare room that lies before the box.
double ShareBefore(UIPosHorizontal side) {
  return side == UIPosHorizontal::Left ? 0 : side == UIPosHorizontal::Right ? 1 : 0.5;
}

double ShareBefore(UIPosVertical side) {
  return side == UIPosVertical::Bottom ? 0 : side == UIPosVertical::Top ? 1 : 0.5;
}

}  // namespace

double GetAutoScale(Size design) {
  const Size scene = SceneSize();
  return std::min(scene.width / design.width, scene.height / design.height);
}

void SetAutoScale(Node& node, UIPosHorizontal horizontal, UIPosVertical vertical, Size design,
                  double topMargin) {
  // The node's own scale is read once, outside the callback; read inside, it would be multiplied
  // again at every resize.
  const double scaleX = node.GetScaleX();
  const double scaleY = node.GetScaleY();
  KeepPlaced(node, [&node, scaleX, scaleY, horizontal, vertical, design, topMargin] {
    const Size scene = SceneSize();
    const double scale = GetAutoScale(design);
    const double spareWidth = scene.width - design.width * scale;
    // On a 1280 by 640 scene the scale is 1 and 144 pixels of width are spare, so Center puts x at
    // 72 and Right at 144. A `topMargin` of 40 makes the spare height -40, which lowers a box
    // pinned to the top by 40 and leaves one at the bottom at 0.
    const double spareHeight = scene.height - (design.height + topMargin) * scale;
    node.SetScale(scaleX * scale, scaleY * scale);
    node.SetPosition(spareWidth * ShareBefore(horizontal), spareHeight * ShareBefore(vertical));
  });
}

void SpanScene(Node& layout) {
  KeepPlaced(layout, [&layout] {
    const double scale = GetAutoScale();
    // Dividing by the scale first makes the scaled layout exactly as large as the scene.
    layout.SetSize(SceneSize() * (1 / scale)).SetScale(scale);
  });
}

void StretchScale(Node& node) {
  KeepPlaced(node, [&node] {
    const Size scene = SceneSize();
    node.SetScale(scene.width / kDesignSize.width, scene.height / kDesignSize.height);
    node.SetPosition(0, 0);
  });
}

void CoverScene(Node& backdrop) {
  KeepPlaced(backdrop, [&backdrop] { FitToCover(backdrop); });
}

void FitToCover(Node& backdrop) {
  const Size scene = SceneSize();
  backdrop.SetAnchor(anchor::kCenter).SetPosition(scene.Center());
  // An empty node is only centred, as its size would be a divisor below.
  if (backdrop.GetSize().IsEmpty()) return;
  backdrop.SetScale(
      std::max(scene.width / backdrop.GetWidth(), scene.height / backdrop.GetHeight()));
}

void KeepPlaced(Node& node, std::function<void()> place) {
  place();
  // The node holds the subscription, so the callback, which refers to the node, ends with it.
  node.Hold(Director::Get().OnSceneResize(std::move(place)));
}

}  // namespace qz
