// Directions, angles and overlaps on the battle map.
#pragma once

#include <span>

#include "rules/Point.h"

namespace qz {

// The 8-way code of `to - from`, clockwise from 1 (up and right) to 8 (up); 0 for equal points.
// It changes when a step has passed its target.
int GetDir(Point from, Point to);

// The direction in degrees, clockwise from +x, within (-270, 90]; equal points give -90.
// A battle passes its own arc tangent, which rounds alike on every machine.
double GetAzimuth(Point from, Point to, double (*arcTangent)(double) = std::atan);

// Whether `first` is at least as close to `target` as `second`.
bool IsIn2Point(Point first, Point second, Point target);

struct Circle {
  Point center;
  double radius = 0;
};

struct Ellipse {
  Point center;
  double a = 0;  // the half-axis along x
  double b = 0;  // and along y
};

bool IsInEllipse(const Ellipse& ellipse, Point point);
// Touching edges count.
bool IsRectCross(const Rect& first, const Rect& second);
// Tests corners and edges only: a small circle wholly inside the rectangle does not cross it.
bool IsRectAndCircleCross(const Circle& circle, const Rect& rect);
// Tests the point of the circle that faces the ellipse's centre.
bool IsCircleAndEllipseCross(const Ellipse& ellipse, const Circle& circle);

// The position, from 1, of the first of the points nearest to `target`; 0 when none is near.
int GetMinCountForPath(std::span<const Point> points, Point target);

}  // namespace qz
