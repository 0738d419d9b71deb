/*
 * Turns outlines into a list of textured patches and draws them in the order they were added, so
 * later ones cover earlier ones. Fill cuts a region into triangles and those into square cells,
 * and FillCell makes one patch of each cell. Border and HangWall walk the outline in even steps
 * and hand each quad to AddStripStep. Callers must therefore add the lowest layer first.
 */
#include "client/battle/view/scenery/Ground.h"

#include <map>
#include <numeric>

namespace client {
namespace {

constexpr int kCellsPerPicture = 3;  // along each side of a material
constexpr int kStepsPerStrip = 8;
// Just under 1, because the summed areas of a cell's pieces carry rounding errors and may miss the
// full area by a hair.
constexpr double kCoveredShare = 0.99999;

Outline CornersOf(const Rect& rect) {
  return {rect.origin, rect.At(anchor::kBottomRight), rect.At(anchor::kTopRight),
          rect.At(anchor::kTopLeft)};
}

// Joins the first corner to each following side, which is right for convex pieces only: four
// corners from 0 give 0, 1, 2 and 0, 2, 3.
void AddFan(std::vector<int>& indices, int first, int corners) {
  for (int corner = 2; corner < corners; ++corner) {
    indices.insert(indices.end(), {first, first + corner - 1, first + corner});
  }
}

// The number of points is a multiple of the steps per strip, so the picture ends a whole repeat
// exactly where the outline closes.
Outline StepsAlong(const Outline& outline, const Picture& strip) {
  return Resampled(outline, strip.size.width / kStepsPerStrip, kStepsPerStrip);
}

}  // namespace

void Ground::Fill(const Outline& outline, const PictureRef& material) {
  const double side = material->size.width / kCellsPerPicture;
  const auto cellAt = [side](int column, int row) {
    return Rect{{column * side, row * side}, {side, side}};
  };

  // Pieces are gathered over all triangles before a cell is filled, since several triangles may
  // cover one cell together.
  std::map<std::pair<int, int>, std::vector<Outline>> cells;
  for (const Outline& triangle : Triangulate(outline)) {
    // Clipping to the ground, which starts at zero, keeps the quotients below from being negative,
    // so turning them into int rounds down.
    const Rect reach = BoundsOf(triangle).Intersection(bounds_);
    for (int column = reach.Left() / side; column * side < reach.Right(); ++column) {
      for (int row = reach.Bottom() / side; row * side < reach.Top(); ++row) {
        Outline piece = Clipped(triangle, cellAt(column, row));
        // A triangle that misses the cell or barely touches it may leave fewer than three corners,
        // which make no surface.
        if (piece.size() >= 3) cells[{column, row}].push_back(std::move(piece));
      }
    }
  }
  for (auto& [place, pieces] : cells) {
    FillCell(cellAt(place.first, place.second), std::move(pieces), material);
  }
}

void Ground::FillCell(const Rect& cell, std::vector<Outline> pieces, const PictureRef& material) {
  // The pieces come from triangles that run counter-clockwise and do not overlap, so their areas
  // add up to the cell's when it is covered.
  const double area =
      std::transform_reduce(pieces.begin(), pieces.end(), 0.0, std::plus(), SignedArea);
  if (area >= cell.size.width * cell.size.height * kCoveredShare) {
    // A covered cell needs just one quad, and whatever earlier patch lies wholly inside it can't
    // be seen any more. This happens before the new patch is added, which would otherwise be
    // erased as well.
    pieces = {CornersOf(cell)};
    std::erase_if(patches_, [&cell](const Patch& below) {
      return cell.Contains(below.bounds.origin) &&
             cell.Contains(below.bounds.At(anchor::kTopRight));
    });
  }

  const double period = material->size.width;
  // The cell's centre picks the repeat, as a corner on the seam would be ambiguous. With a period
  // of 300, the cell from 200 to 300 has its centre at 250 and stays in repeat 0, so its right
  // side maps to 300, the picture's end, and not back to 0.
  const Vec2 repeat{std::floor(cell.Center().x / period), std::floor(cell.Center().y / period)};
  Patch& patch = patches_.emplace_back(Patch{cell, material});
  for (const Outline& piece : pieces) {
    // The indices go in before the vertices, while the vertex count is still the index of this
    // piece's first corner.
    AddFan(patch.indices, patch.vertices.size(), piece.size());
    for (const Vec2 corner : piece) {
      patch.vertices.push_back({corner, material->UvAt(corner - repeat * period)});
    }
  }
}

void Ground::Border(const Outline& outline, const PictureRef& strip) {
  const Outline points = StepsAlong(outline, *strip);
  const auto at = [&points](std::size_t index) { return points[index % points.size()]; };
  const auto outward = [&](std::size_t index) {
    const Vec2 along = at(index + 1) - at(index + points.size() - 1);
    // The direction is taken between both neighbours, so adjoining quads share their edge at a
    // bend. On a counter-clockwise outline the outside lies to the right: along (1, 0), the bottom
    // side, it gives (0, -1).
    return Vec2{along.y, -along.x} * (strip->size.height / 2 / along.Length());
  };
  for (std::size_t step = 0; step < points.size(); ++step) {
    const Vec2 from = at(step), to = at(step + 1);
    AddStripStep(strip, step,
                 {from - outward(step), from + outward(step), to + outward(step + 1),
                  to - outward(step + 1)});
  }
}

void Ground::HangWall(const Outline& outline, const PictureRef& strip) {
  const Outline points = StepsAlong(outline, *strip);
  const Vec2 drop{0, -strip->size.height};
  for (std::size_t step = 0; step < points.size(); ++step) {
    const Vec2 from = points[step], to = points[(step + 1) % points.size()];
    // Counter-clockwise, the lower stretches are those that run from left to right; the others get
    // no wall.
    if (to.x > from.x) AddStripStep(strip, step, {from + drop, from, to, to + drop});
  }
}

void Ground::AddStripStep(const PictureRef& strip, std::size_t step, const Outline& corners) {
  const Rect bounds = BoundsOf(corners);
  if (!bounds.Intersects(bounds_)) return;

  // The picture's clear margins are trimmed away, so the quad shrinks to what is left.
  const Rect& content = strip->content;
  const double length = strip->size.width / kStepsPerStrip;
  // For a strip 256 wide a step is 32 long, so step 10 starts at 64 in the second repeat.
  const double start = step % kStepsPerStrip * length;
  const auto vertex = [&](Vec2 bottom, Vec2 top, double x, double y) {
    return Vertex{Lerp(bottom, top, y / strip->size.height), strip->UvAt({x, y})};
  };
  Patch& patch = patches_.emplace_back(Patch{bounds, strip});
  patch.vertices = {vertex(corners[0], corners[1], start, content.Bottom()),
                    vertex(corners[0], corners[1], start, content.Top()),
                    vertex(corners[3], corners[2], start + length, content.Top()),
                    vertex(corners[3], corners[2], start + length, content.Bottom())};
  AddFan(patch.indices, 0, patch.vertices.size());
}

void Ground::Draw(Renderer& renderer, const Paint& paint) const {
  for (const Patch& patch : patches_) {
    if (!renderer.IsInView(patch.bounds, paint.transform)) continue;
    renderer.DrawTriangles(patch.picture->texture.get(), patch.vertices, patch.indices, paint);
  }
}

}  // namespace client
