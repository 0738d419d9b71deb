// A rig together with its parts, drawn in its colours: what it takes to paint its poses.
#pragma once

#include <map>
#include <mutex>
#include <span>

#include "bake/art/Drawing.h"
#include "bake/image/Canvas.h"
#include "bake/rig/Pose.h"

namespace bake {

// Safe to use from several threads at once. Parts are drawn when first needed.
class Puppet {
 public:
  Puppet(Rig rig, const ArtLibrary& library, const Cache& cache)
      : rig_(std::move(rig)), library_(library), cache_(cache) {}

  const Rig& rig() const { return rig_; }

  // A digest of how the piece's part looks.
  const std::string& KeyOf(const Piece& piece) const { return PartOf(piece).key; }
  // A digest of how the pieces look together.
  std::string KeyOf(std::span<const Piece> pieces) const;

  // The piece's part around its pivot, at about that scale.
  const Raster& RasterOf(const Piece& piece, double scale) const;

  Box Bounds(std::span<const Piece> pieces) const;
  void Paint(std::span<const Piece> pieces, const Affine& view, Raster& target) const;

 private:
  struct Part {
    Drawing drawing;
    Point pivot;
    std::string key;
  };

  const Part& PartOf(const Piece& piece) const;

  Rig rig_;
  const ArtLibrary& library_;
  const Cache& cache_;
  mutable std::recursive_mutex mutex_;
  mutable std::map<std::pair<pugi::xml_node, std::size_t>, Part> parts_;  // by element and bone
  mutable std::map<std::pair<std::string, double>, Raster> rasters_;      // by key and scale
};

}  // namespace bake
