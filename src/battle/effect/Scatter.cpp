/*
 * Draws a random offset centred near 0 for one width, or for both sides of an area.
 */
#include "battle/effect/Scatter.h"

#include "battle/GameDataManager.h"

namespace battle {

double Scatter(GameDataManager& battle, double width) {
  // A width of 10 gives 1..10 less 5, so -4 to 5.
  return width < 1 ? 0 : battle.random(static_cast<int>(width)) - width / 2;
}

qz::Point Scatter(GameDataManager& battle, qz::Size area) {
  const double x = Scatter(battle, area.width);
  const double y = Scatter(battle, area.height);
  return {x, y};
}

}  // namespace battle
