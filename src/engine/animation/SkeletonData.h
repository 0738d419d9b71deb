// A baked skeleton: its named clips, each a run of poses made of placed pictures.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonFormat.h"
#include "engine/core/Geometry.h"

namespace engine {

class SkeletonData {
 public:
  using Clip = skeleton_format::Clip;
  using Piece = skeleton_format::Piece;

  // Nothing when the bytes are not a sound skeleton file.
  static std::optional<SkeletonData> Parse(std::string_view bytes);

  const Clip* FindClip(std::string_view name) const;
  const Clip& GetRestingClip() const { return clips_[header_.restingClip]; }
  std::size_t GetPictureCount() const { return header_.pictureCount; }

  // The pieces of the pose nearest to that time, from back to front.
  std::span<const Piece> PoseAt(const Clip& clip, double seconds) const;
  std::span<const Piece> AllPieces(const Clip& clip) const;

 private:
  bool IsConsistent() const;
  std::span<const Piece> PiecesOfPoses(std::size_t first, std::size_t count) const;

  skeleton_format::Header header_;
  std::vector<Clip> clips_;
  std::vector<std::uint32_t> poseStarts_;
  std::vector<Piece> pieces_;
};

inline Affine PlacementOf(const SkeletonData::Piece& piece) {
  return {piece.a, piece.b, piece.c, piece.d, piece.tx, piece.ty};
}

}  // namespace engine
