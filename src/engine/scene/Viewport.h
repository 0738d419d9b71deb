// How the design resolution is fitted to a window.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
  NoBorder,     // the scene has the design size and covers the window; what sticks out is cut
  FixedWidth,   // the design width spans the window; the scene's height follows its shape
  FixedHeight,  // the design height spans the window; the scene's width follows its shape
};

// A scene centred in a window.
struct Viewport {
  Size framePixels;
  Size sceneSize;
  double scale = 1;  // pixels a design unit

  static Viewport Resolve(Size framePixels, Size designSize, ResolutionPolicy policy);

  Affine SceneToPixels() const;
  // The part of the scene that the window shows.
  Rect GetVisibleRect() const;
};

}  // namespace engine
