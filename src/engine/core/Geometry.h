// Points, sizes, rectangles and affine transforms. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2() = default;
  // Takes any mix of number types, so that `{column * 30, height / 2}` never narrows.
  template <class X, class Y>
  requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
  constexpr Vec2(X atX, Y atY) : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
  double Length() const { return std::hypot(x, y); }
};

// The usual anchor points.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Size {
  double width = 0;
  double height = 0;

  constexpr Size() = default;
  template <class W, class H>
  requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
  constexpr Size(W w, H h) : width(static_cast<double>(w)), height(static_cast<double>(h)) {}

  // The point at these fractions of the width and height.
  constexpr Vec2 At(Vec2 ratio) const { return {width * ratio.x, height * ratio.y}; }
  constexpr Vec2 Center() const { return At(anchor::kCenter); }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;  // the lower left corner
  Size size;

  static constexpr Rect Between(Vec2 low, Vec2 high) {
    return {low, {high.x - low.x, high.y - low.y}};
  }
  constexpr double Left() const { return origin.x; }
  constexpr double Right() const { return origin.x + size.width; }
  constexpr double Bottom() const { return origin.y; }
  constexpr double Top() const { return origin.y + size.height; }
  constexpr Vec2 At(Vec2 ratio) const { return origin + size.At(ratio); }
  constexpr Vec2 Center() const { return At(anchor::kCenter); }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= Left() && point.x <= Right() && point.y >= Bottom() && point.y <= Top();
  }
  // The common area; its size is empty when there is none.
  constexpr Rect Intersection(const Rect& other) const {
    return Between({std::max(Left(), other.Left()), std::max(Bottom(), other.Bottom())},
                   {std::min(Right(), other.Right()), std::min(Top(), other.Top())});
  }
  constexpr bool Intersects(const Rect& other) const { return !Intersection(other).size.IsEmpty(); }
  // The least box that holds both.
  constexpr Rect Union(const Rect& other) const {
    return Between({std::min(Left(), other.Left()), std::min(Bottom(), other.Bottom())},
                   {std::max(Right(), other.Right()), std::max(Top(), other.Top())});
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Distances from the four edges of a box.
struct Insets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr bool operator==(const Insets&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr bool operator==(const Affine&) const = default;

  static constexpr Affine Translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Affine Scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
  // Scales, then turns clockwise, then moves.
  static Affine Compose(Vec2 position, double degrees, Vec2 scale);

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the transformed rectangle.
  Rect Bounds(const Rect& rect) const;
  // A transform that collapses the plane has no inverse: the result maps every point far away.
  Affine Inverse() const;
  // Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

template <class T>
constexpr T Lerp(T from, T to, double progress) {
  return from + (to - from) * progress;
}

}  // namespace engine
