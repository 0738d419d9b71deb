// Points, boxes and affine maps. As in SVG, y grows downwards and angles turn clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace bake {

struct Point {
  double x = 0, y = 0;
};

struct Box {
  double left = 0, top = 0, width = 0, height = 0;

  // "left top width height", not empty; throws std::invalid_argument.
  static Box Parse(std::string_view text);

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  Point center() const { return {left + width / 2, top + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }

  Box Grown(double margin) const {
    return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
  }
  Box United(const Box& other) const {
    if (empty() || other.empty()) return empty() ? other : *this;
    const double x = std::min(left, other.left), y = std::min(top, other.top);
    return {x, y, std::max(right(), other.right()) - x, std::max(bottom(), other.bottom()) - y};
  }
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Move(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Affine Turn(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
  }

  // `inner` is applied first.
  Affine operator*(const Affine& inner) const {
    const Point origin = Apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Box Around(const Box& box) const {
    const Point center = Apply(box.center());
    const double width = std::abs(a) * box.width + std::abs(c) * box.height;
    const double height = std::abs(b) * box.width + std::abs(d) * box.height;
    return {center.x - width / 2, center.y - height / 2, width, height};
  }

  double Determinant() const { return a * d - b * c; }
  double LargestScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
};

}  // namespace bake
