// The battle and the engine each have a point of their own; on the map both count map pixels.
#pragma once

#include "client/app/Prelude.h"
#include "rules/Point.h"

namespace client {

constexpr Vec2 ToVec2(qz::Point point) { return {point.x, point.y}; }
constexpr qz::Point ToPoint(Vec2 vector) { return {vector.x, vector.y}; }

}  // namespace client
