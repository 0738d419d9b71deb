/*
 * Fits a design size to the window by one scale for both axes, then derives the mapping between
 * scene and pixels from it.
 */
#include "engine/scene/Viewport.h"

namespace engine {

Viewport Viewport::Resolve(Size framePixels, Size designSize, ResolutionPolicy policy) {
  const double byWidth = framePixels.width / designSize.width;
  const double byHeight = framePixels.height / designSize.height;
  switch (policy) {
    case ResolutionPolicy::FixedWidth:
      // A 1000x500 frame with a 500x300 design gives scale 2 and a scene of 500x250.
      return {framePixels, {designSize.width, std::round(framePixels.height / byWidth)}, byWidth};
    case ResolutionPolicy::FixedHeight:
      return {framePixels, {std::round(framePixels.width / byHeight), designSize.height}, byHeight};
    case ResolutionPolicy::NoBorder:
      break;
  }
  // The larger scale leaves no gap; the scene overhangs the frame on the other axis.
  return {framePixels, designSize, std::max(byWidth, byHeight)};
}

// Pixels count from the top left.
Affine Viewport::SceneToPixels() const {
  // Applied right to left: centre to origin, scale with y flipped, then to the frame's centre.
  return Affine::Compose(framePixels.Center(), 0, {scale, -scale}) *
         Affine::Translation(-sceneSize.Center());
}

Rect Viewport::GetVisibleRect() const {
  return SceneToPixels().Inverse().Bounds({{}, framePixels}).Intersection({{}, sceneSize});
}

}  // namespace engine
