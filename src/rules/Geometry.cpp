/*
 * Answers questions of direction, nearness and overlap from plain coordinates, keeping no state
 * between calls. The overlap tests build on the small span helpers and on IsInEllipse. Their
 * comparisons include the boundary itself.
 */
#include "rules/Geometry.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace qz {
namespace {

// 0, 1 or 2 for a negative number, zero and a positive number.
int SignIndex(double value) { return 1 + (value > 0) - (value < 0); }

bool IsWithin(double value, double low, double high) { return value >= low && value <= high; }

// Whether `value` lies on or beyond an end of the span, and at most `reach` from that end.
bool IsJustOutside(double value, double low, double high, double reach) {
  // The inside of the span is left out: for 0 to 10 with a reach of 3, both 10 and 12 pass, and 5
  // does not.
  return IsWithin(value, low - reach, low) || IsWithin(value, high, high + reach);
}

}  // namespace

int GetDir(Point from, Point to) {
  // By the signs of x (rows) and y (columns).
  constexpr int kCodes[3][3] = {{5, 6, 7}, {4, 0, 8}, {3, 2, 1}};
  return kCodes[SignIndex(to.x - from.x)][SignIndex(to.y - from.y)];
}

double GetAzimuth(Point from, Point to, double (*arcTangent)(double)) {
  // A vertical step is settled first, as its slope would divide by zero.
  if (from.x == to.x) return to.y < from.y ? 90 : -90;
  const double degrees = arcTangent((to.y - from.y) / (to.x - from.x)) * 180 / std::numbers::pi;
  // The arc tangent cannot tell a leftward step from its opposite, so half a turn is added: (0, 0)
  // to (-1, 1) gives -45, then 135, and -135 once the sign is turned.
  return -(to.x < from.x ? degrees + 180 : degrees);
}

bool IsIn2Point(Point first, Point second, Point target) {
  return DistanceSquared(first, target) <= DistanceSquared(second, target);
}

bool IsInEllipse(const Ellipse& ellipse, Point point) {
  const Point offset = point - ellipse.center;
  // This also keeps the value under the root below from going negative. With a = 5, b = 3 and an x
  // offset of 3, the half height is 2.4.
  if (std::abs(offset.x) > ellipse.a || std::abs(offset.y) > ellipse.b) return false;
  const double halfHeight =
      ellipse.b * std::sqrt(1 - offset.x * offset.x / (ellipse.a * ellipse.a));
  return halfHeight >= std::abs(offset.y);
}

bool IsRectCross(const Rect& first, const Rect& second) {
  return first.x <= second.x + second.width && second.x <= first.x + first.width &&
         first.y <= second.y + second.height && second.y <= first.y + first.height;
}

bool IsRectAndCircleCross(const Circle& circle, const Rect& rect) {
  const auto [center, radius] = circle;
  const double right = rect.x + rect.width;
  const double top = rect.y + rect.height;
  const std::array<Point, 4> corners{
      {{rect.x, rect.y}, {right, rect.y}, {rect.x, top}, {right, top}}};
  const auto isInCircle = [&circle](Point corner) {
    return Distance(corner, circle.center) <= circle.radius;
  };
  // A circle can reach a side without holding a corner: with a rectangle from (0, 0) to (10, 10),
  // centre (12, 5) and radius 3 cross its right side.
  return std::ranges::any_of(corners, isInCircle) ||
         (IsWithin(center.y, rect.y, top) && IsJustOutside(center.x, rect.x, right, radius)) ||
         (IsWithin(center.x, rect.x, right) && IsJustOutside(center.y, rect.y, top, radius));
}

bool IsCircleAndEllipseCross(const Ellipse& ellipse, const Circle& circle) {
  const Point offset = ellipse.center - circle.center;
  if (std::abs(offset.x) > ellipse.a + circle.radius) return false;
  if (std::abs(offset.y) > ellipse.b + circle.radius) return false;
  // With the ellipse at (0, 0), a = 5 and b = 3, a circle at (7, 0) of radius 3 is tested at (4,
  // 0), which lies inside.
  return IsInEllipse(ellipse, circle.center + offset.Normalized() * circle.radius);
}

int GetMinCountForPath(std::span<const Point> points, Point target) {
  constexpr double kTooFar = 1'000'000;
  double shortest = kTooFar;
  int nearest = 0;
  for (int position = 1; position <= std::ssize(points); ++position) {
    const double distance = Distance(points[position - 1], target);
    // Strictly less, so the earlier of two equally near points wins, and points 1,000,000 or
    // further away leave the answer at 0.
    if (distance < shortest) {
      shortest = distance;
      nearest = position;
    }
  }
  return nearest;
}

}  // namespace qz
