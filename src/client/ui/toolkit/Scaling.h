// Fits what was laid out for the design size onto screens of other shapes.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace qz {

inline constexpr engine::Size kDesignSize{1136, 640};

enum class UIPosVertical { Top = 0, Bottom = 1, Center = 2 };
enum class UIPosHorizontal { Left = 0, Right = 1, Center = 2 };

// The largest scale at which the whole design box fits the scene.
double GetAutoScale(engine::Size design = kDesignSize);

// Scales the node by that and pins its box to the chosen sides. `topMargin` design pixels at the
// top of the scene are left free.
void SetAutoScale(engine::Node& node, UIPosHorizontal horizontal = UIPosHorizontal::Center,
                  UIPosVertical vertical = UIPosVertical::Center, engine::Size design = kDesignSize,
                  double topMargin = 0);

// Scales a layout by that and widens it to the scene, so that what it pins to an edge is at the
// screen's edge.
void SpanScene(engine::Node& layout);

// Stretches the design box over the whole scene.
void StretchScale(engine::Node& node);

// Scales a backdrop evenly until it covers the scene, and centres it there.
void CoverScene(engine::Node& backdrop);
// The same once, for a backdrop whose owner places it again itself.
void FitToCover(engine::Node& backdrop);

// Runs `place` now, and again whenever the window changes the scene's shape, while the node lives.
// Each placement above does so.
void KeepPlaced(engine::Node& node, std::function<void()> place);

}  // namespace qz
