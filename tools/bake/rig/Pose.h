// Where every part of a rig is at one moment of a clip.
#pragma once

#include <vector>

#include "bake/rig/Rig.h"

namespace bake {

struct Piece {
  const ArtElement* part;
  std::size_t bone;
  Affine placement;
  Color tint;
  double opacity = 1;
  bool additive = false;
  double z = 0;
};

struct Pose {
  std::vector<Piece> pieces;  // the visible ones, from back to front
  std::vector<Affine> bones;  // of each bone's last copy
};

// `time` runs from 0 to 1. The pose points into the rig and the clip.
Pose PoseAt(const Rig& rig, const Clip& clip, double time);

// "stand", else "animation", else the first.
const Clip& RestingClip(const Rig& rig);

}  // namespace bake
