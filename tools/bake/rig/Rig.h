// A cut-out figure or effect with all it inherits: bones that carry parts, and clips that move
// them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/art/ArtLibrary.h"
#include "bake/image/Color.h"
#include "bake/image/Geometry.h"
#include "bake/rig/Curve.h"

namespace bake {

// Parts drawn on top of each other.
using PartStack = std::vector<ArtElement>;

struct Bone {
  std::string name;
  std::size_t parent = 0;
  Range x, y, rotation;
  Range scaleX = 1, scaleY = 1;
  Range opacity = 1;
  std::optional<double> z;  // the parent's when absent
  bool additive = false;
  bool upright = false;  // takes its place and size from its parent, but not turn or squash

  // Copies take their turn through these lists.
  std::vector<PartStack> parts;
  std::vector<Color> tints;
  Point offset;  // of the parts from the bone
  Declarations variables;

  int copies = 1;
  std::optional<Point> step;   // from one copy to the next
  std::optional<double> turn;  // likewise; a full ring when neither is given
  double stagger = 0;          // likewise, as a share of the clip
  Range angle, radius, delay;
};

enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Z, Tint, Part };

struct Track {
  std::vector<Curve> curves;     // red, green and blue for a tint; else one
  std::vector<PartStack> parts;  // which a part track's curve counts through
  double repeat = 1;
  double shift = 0;
};

using BoneTracks = std::map<Channel, Track>;

struct Clip {
  std::string name;
  double length = 0;  // seconds
  bool loop = false;
  std::map<std::size_t, BoneTracks> tracks;  // by bone
};

struct Portrait {
  std::string name;
  std::string place;
  Box box;
  std::optional<Box> crop;  // in the space of `bone`; the whole figure when absent
  std::size_t bone = 0;
  std::string clip;
  double time = 0;
  bool flip = false;
  double cornerRadius = 0;
  std::vector<std::size_t> hidden;  // bones
  PartStack behind, front;
  std::optional<std::string> atlas;  // when not that of its folder
};

struct Rig {
  enum class Kind { Skeleton, Model, Frames };

  Kind kind = Kind::Skeleton;
  std::string name;
  std::string place;
  std::optional<double> density;     // texels per design pixel
  std::optional<std::string> atlas;  // of a skeleton's parts, when it has none to itself
  Declarations variables;
  std::vector<Bone> bones;  // the root first
  std::vector<Clip> clips;
  std::vector<Portrait> portraits;

  // How long one frame of a sheet is shown.
  double FrameSeconds() const {
    constexpr double kModelFrame = 0.03, kEffectFrame = 0.04;
    return kind == Kind::Frames ? kEffectFrame : kModelFrame;
  }
  int FrameCount(const Clip& clip) const {
    return std::max(1, static_cast<int>(std::lround(clip.length / FrameSeconds())));
  }
};

}  // namespace bake
