// Random offsets around a point, drawn from the battle's generator.
#pragma once

#include "rules/Point.h"

namespace battle {

class GameDataManager;

// A whole number in 1..width, less half the width. A width below 1 gives 0 and draws nothing.
double Scatter(GameDataManager& battle, double width);
// Draws x before y.
qz::Point Scatter(GameDataManager& battle, qz::Size area);

}  // namespace battle
