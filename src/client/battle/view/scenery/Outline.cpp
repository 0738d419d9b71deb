/*
 * Geometry on closed outlines, where the last point joins the first through After. The sign of the
 * cross product decides turns and sides throughout, so Triangulate and IsInside depend on a
 * counter-clockwise order. Clipped works by one straight cut after another.
 */
#include "client/battle/view/scenery/Outline.h"

namespace client {
namespace {

// Each pass doubles the number of points, so 4 corners become 32.
constexpr int kRoundingPasses = 3;
constexpr double kCornerCut = 0.25;

double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 After(const Outline& outline, std::size_t index) {
  return outline[(index + 1) % outline.size()];
}

bool IsInside(const Outline& triangle, Vec2 point) {
  for (std::size_t corner = 0; corner < triangle.size(); ++corner) {
    // Points on a side count as outside. That way a triangle's own corners never lie inside it,
    // and Triangulate can test the whole outline without leaving them out.
    if (Cross(After(triangle, corner) - triangle[corner], point - triangle[corner]) <= 0) {
      return false;
    }
  }
  return true;
}

// Keeps the side on which `depth` is not negative.
template <class Depth>
Outline CutOff(const Outline& convex, Depth depth) {
  Outline kept;
  for (std::size_t index = 0; index < convex.size(); ++index) {
    const Vec2 from = convex[index], to = After(convex, index);
    if (depth(from) >= 0) kept.push_back(from);
    // The two depths lie on different sides here, so the divisor can't be zero. Depths of 3 and -1
    // put the new point three quarters of the way along.
    if ((depth(from) >= 0) != (depth(to) >= 0)) {
      kept.push_back(Lerp(from, to, depth(from) / (depth(from) - depth(to))));
    }
  }
  return kept;
}

}  // namespace

double SignedArea(const Outline& outline) {
  double doubled = 0;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    doubled += Cross(outline[index], After(outline, index));
  }
  return doubled / 2;
}

Outline Rounded(Outline outline) {
  for (int pass = 0; pass < kRoundingPasses; ++pass) {
    Outline finer;
    for (std::size_t index = 0; index < outline.size(); ++index) {
      // A side from 0 to 8 leaves points at 2 and 6, and the old corners themselves are dropped.
      finer.push_back(Lerp(outline[index], After(outline, index), kCornerCut));
      finer.push_back(Lerp(outline[index], After(outline, index), 1 - kCornerCut));
    }
    outline = std::move(finer);
  }
  return outline;
}

Outline Resampled(const Outline& outline, double step, int multiple) {
  double perimeter = 0;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    perimeter += (After(outline, index) - outline[index]).Length();
  }
  // A perimeter of 1000 with a step of 32 and a multiple of 8 gives 3.9, rounded to 4, so 32
  // points 31.25 apart. The lower limit of 1 keeps a tiny outline from getting no points at all.
  const std::size_t count = std::max(1L, std::lround(perimeter / step / multiple)) * multiple;

  Outline points;
  double ahead = 0;  // from the start of the side to the next point
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const Vec2 from = outline[index], to = After(outline, index);
    const double length = (to - from).Length();
    // What remains of a step at a corner carries over to the next side. The count stops rounding
    // from adding one more point at the start, and a side of no length is passed over without
    // dividing by it.
    for (; ahead < length && points.size() < count; ahead += perimeter / count) {
      points.push_back(Lerp(from, to, ahead / length));
    }
    ahead -= length;
  }
  return points;
}

std::vector<Outline> Triangulate(Outline outline) {
  std::vector<Outline> triangles;
  // Clips ears, and gives up after a whole round without one.
  for (std::size_t index = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); ++index) {
    index %= outline.size();
    const std::size_t tip = (index + 1) % outline.size();
    Outline ear{outline[index], outline[tip], After(outline, tip)};
    const auto intrudes = [&ear](Vec2 point) { return IsInside(ear, point); };
    // An ear must not turn inwards or hold another point. One with no area passes, which removes
    // corners on a straight line as flat triangles.
    if (SignedArea(ear) < 0 || std::ranges::any_of(outline, intrudes)) {
      ++misses;
      continue;
    }
    triangles.push_back(std::move(ear));
    outline.erase(outline.begin() + tip);
    // Cutting an ear can free corners that failed before, so the round starts anew.
    misses = 0;
  }
  return triangles;
}

// A cut leaves a convex outline convex, as the next one needs. The result is empty when nothing
// lies within.
Outline Clipped(Outline convex, const Rect& bounds) {
  convex = CutOff(convex, [&](Vec2 point) { return point.x - bounds.Left(); });
  convex = CutOff(convex, [&](Vec2 point) { return bounds.Right() - point.x; });
  convex = CutOff(convex, [&](Vec2 point) { return point.y - bounds.Bottom(); });
  return CutOff(convex, [&](Vec2 point) { return bounds.Top() - point.y; });
}

// The outline must have at least one point, as there is no smallest of none.
Rect BoundsOf(const Outline& outline) {
  const auto [left, right] = std::ranges::minmax(outline, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(outline, {}, &Vec2::y);
  return Rect::Between({left.x, bottom.y}, {right.x, top.y});
}

}  // namespace client
