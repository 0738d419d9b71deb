/*
 * Draws the parts of posed pieces, keeping what it has made for reuse. PartOf flattens an element
 * with its colours, RasterOf renders the result at a scale, and Bounds and Paint build on
 * RasterOf. One mutex guards both maps; it is recursive because RasterOf calls PartOf while
 * holding it. The references handed out stay valid after the lock is gone, since map entries do
 * not move and none are erased.
 */
#include "bake/rig/Puppet.h"

#include <fmt/format.h>

#include "bake/art/Flatten.h"

namespace bake {
namespace {

// In texels. Only a part that is drawn larger than this goes beyond it, and then at scale 1.
constexpr double kLargestPart = 1280;

// A box that starts at "0 0" was not drawn around a pivot, so it hangs by its centre.
Point PivotOf(const ArtElement& element) {
  const auto box = ViewBoxOf(element);
  if (!box) return {};
  // A view box of "-10 -20 40 40" has its pivot at 10,20; "0 0 40 60" has it at 20,30.
  return box->left == 0 && box->top == 0 ? box->center() : Point{-box->left, -box->top};
}

// Between one and two times what is needed: turning then costs no sharpness, and few scales occur.
double PaintingScale(double needed) {
  constexpr double kHeadroom = 1.2, kLeast = 0.5;
  // Rounds up to a power of two: a need of 1 becomes 1.2 and then 2, and 3 becomes 3.6 and then 4.
  return std::exp2(std::ceil(std::log2(std::max(kLeast, needed * kHeadroom))));
}

}  // namespace

const Puppet::Part& Puppet::PartOf(const Piece& piece) const {
  const std::scoped_lock lock(mutex_);
  // The bone belongs to the identity because its own variables can change how the same element
  // looks.
  const std::pair identity{piece.part->node, piece.bone};
  if (const auto known = parts_.find(identity); known != parts_.end()) return known->second;

  Declarations variables = rig_.variables;
  const Declarations& own = rig_.bones[piece.bone].variables;
  variables.insert(variables.end(), own.begin(), own.end());
  Part part{Flatten(library_, *piece.part, variables), PivotOf(*piece.part)};
  // Taken after flattening, so bones whose parts come out alike share their rasters.
  part.key = Digest(part.drawing.markup);
  return parts_.emplace(identity, std::move(part)).first->second;
}

std::string Puppet::KeyOf(std::span<const Piece> pieces) const {
  std::string recipe;
  for (const Piece& piece : pieces) {
    const auto& [a, b, c, d, tx, ty] = piece.placement;
    // Three decimals decide whether two placements count as the same. The order of the pieces
    // counts too, but their z does not.
    recipe += fmt::format("{} {:.3f} {} {}\n", KeyOf(piece),
                          fmt::join(std::array{a, b, c, d, tx, ty, piece.opacity}, " "),
                          piece.tint.ToHex(), piece.additive);
  }
  return Digest(recipe);
}

const Raster& Puppet::RasterOf(const Piece& piece, double scale) const {
  const std::scoped_lock lock(mutex_);
  const Part& part = PartOf(piece);
  const std::pair identity{part.key, scale};
  if (const auto known = rasters_.find(identity); known != rasters_.end()) return known->second;

  const Box reach = part.drawing.Reach(cache_);
  // A part 320 wide may be drawn at up to 4; one 2560 wide would get 0.5 and is held at 1.
  const double limit = std::max(1.0, kLargestPart / std::max(reach.width, reach.height));
  Raster raster = part.drawing.Render(std::min(scale, limit), cache_).Trimmed();
  // Puts the pivot at 0,0, the point that placements turn and scale around.
  raster.corner = {raster.corner.x - part.pivot.x, raster.corner.y - part.pivot.y};
  return rasters_.emplace(identity, std::move(raster)).first->second;
}

Box Puppet::Bounds(std::span<const Piece> pieces) const {
  Box bounds;
  for (const Piece& piece : pieces) {
    // Measured at one fixed scale, so the bounds do not depend on the target's density.
    bounds = bounds.United(piece.placement.Around(RasterOf(piece, PaintingScale(1)).Area()));
  }
  return bounds;
}

void Puppet::Paint(std::span<const Piece> pieces, const Affine& view, Raster& target) const {
  Canvas canvas(target);
  for (const Piece& piece : pieces) {
    const Affine placement = view * piece.placement;
    const Raster& part = RasterOf(piece, PaintingScale(placement.LargestScale() * target.scale));
    const Blend blend = piece.additive ? Blend::Add : Blend::Over;
    if (piece.tint == Color{}) {
      canvas.Draw(part, placement, piece.opacity, blend);
    } else {
      // Tints a copy, so the stored raster stays usable for other tints.
      canvas.Draw({part.image.Tinted(piece.tint), part.corner, part.scale}, placement,
                  piece.opacity, blend);
    }
  }
}

}  // namespace bake
