// Positions on the battle map: pixels with x to the right and y up, and tiles of its grid.
#pragma once

#include <cmath>
#include <compare>

namespace qz {

struct Point {
  double x = 0;
  double y = 0;

  constexpr bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }

  constexpr double LengthSquared() const { return x * x + y * y; }
  // The square root is correctly rounded everywhere, so battles may use it.
  double Length() const { return std::sqrt(LengthSquared()); }
  // Of length 1; the zero vector stays zero.
  Point Normalized() const {
    const double length = Length();
    return length == 0 ? Point{} : *this / length;
  }
};

constexpr double DistanceSquared(Point a, Point b) { return (a - b).LengthSquared(); }
inline double Distance(Point a, Point b) { return (a - b).Length(); }

struct Size {
  double width = 0;
  double height = 0;

  constexpr bool operator==(const Size&) const = default;
};

// (x, y) is the lower left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
  // Edges included.
  constexpr bool Contains(Point p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

// A tile of the occupancy grid, numbered from 1, or a step between two tiles.
struct Tile {
  int x = 0;
  int y = 0;

  constexpr auto operator<=>(const Tile&) const = default;
};

}  // namespace qz
