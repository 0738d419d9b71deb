/*
 * Finds where a rig's parts are at one moment by walking the bone tree down from the root.
 * PoseBone makes a BoneCopy for each copy of a bone, which combines the bone's values and tracks
 * with what its parent passed on, and hands the result to the children. Random choices hang on a
 * seed built from the names and copy numbers along the way, not on a running generator, so a bone
 * keeps its choices from one frame to the next. The pieces are put in depth order at the end.
 */
#include "bake/rig/Pose.h"

#include <algorithm>
#include <cstdint>

namespace bake {
namespace {

constexpr double kFullTurn = 360;
constexpr double kLeastOpacity = 1.0 / 255;
constexpr double kLeastScale = 1e-3;
constexpr double kShortestPlay = 0.05;  // the share of a clip that is left after any delay

// The chances of a bone's own values are drawn after those of its channels.
enum class Draw { X = 100, Y, Rotation, Scale, Opacity, Angle, Radius, Delay };

// The finaliser of the SplitMix generator: near inputs give unrelated outputs.
std::uint64_t Scramble(std::uint64_t bits) {
  bits += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// The time within the current round; a round's very end stays its end.
double Wrap(double time) {
  // 1.25 gives 0.25 and -0.25 gives 0.75, while 1 stays 1, so that a clip's last moment does not
  // jump back to its first.
  const double within = time - std::floor(time);
  return within == 0 && time > 0 ? 1 : within;
}

// What a bone passes on to its children.
struct Inherited {
  Affine placement;
  Color tint;
  double opacity = 1;
  bool additive = false;
  double z = 0;
  double time = 0;
  std::uint64_t seed = 0;
};

// One copy of a bone at one moment.
class BoneCopy {
 public:
  BoneCopy(const Bone& bone, const BoneTracks& tracks, bool loop, int copy, const Inherited& parent)
      : bone_(bone), tracks_(tracks), loop_(loop), copy_(copy), state_(parent) {
    // The order of these steps matters. The delay is drawn with the finished seed, and the tracks
    // read after it need the delayed time. Until each field is replaced, it still holds the
    // parent's value.
    for (const char letter : bone.name) state_.seed = Scramble(state_.seed + letter);
    state_.seed = Scramble(state_.seed + copy);
    state_.time = DelayedTime();
    state_.placement = Placement();
    state_.tint = state_.tint * Tint();
    state_.opacity *=
        std::clamp(Value(Channel::Opacity, Pick(bone.opacity, Draw::Opacity)), 0.0, 1.0);
    // Once a bone is additive, all below it are too.
    state_.additive |= bone.additive;
    state_.z = Value(Channel::Z, bone.z.value_or(parent.z));
  }

  const Inherited& state() const { return state_; }

  // A part track overrides the bone's own list; its curve gives an index into the track's stacks.
  // Otherwise copies go round the list: with three stacks, copy 4 gets stack 1.
  const PartStack* Parts() const {
    if (const auto track = tracks_.find(Channel::Part); track != tracks_.end()) {
      return &track->second.parts[static_cast<std::size_t>(Value(Channel::Part, 0))];
    }
    return bone_.parts.empty() ? nullptr : &bone_.parts[copy_ % bone_.parts.size()];
  }

 private:
  template <typename Purpose>
  double Chance(Purpose purpose) const {
    // Dividing 64 random bits by 2^64 gives a number from 0 to 1. Channels and draws have separate
    // numbers, so their chances do not coincide.
    return std::ldexp(Scramble(state_.seed + static_cast<int>(purpose)), -64);
  }
  double Pick(const Range& range, Draw draw) const { return range.At(Chance(draw)); }

  double Value(Channel channel, double untracked, std::size_t curve = 0) const {
    const auto entry = tracks_.find(channel);
    if (entry == tracks_.end()) return untracked;
    const Track& track = entry->second;
    // With repeat 2 and shift 0.25, time 0.5 becomes 1.25 and is read at 0.25.
    return track.curves[curve].At(Wrap(state_.time * track.repeat + track.shift), Chance(channel),
                                  loop_ || track.repeat != 1);
  }

  // In a loop a late copy wraps around; otherwise all play faster, so that the last ends in time.
  double DelayedTime() const {
    const double delay = Pick(bone_.delay, Draw::Delay) + copy_ * bone_.stagger;
    if (loop_) return Wrap(state_.time - delay);
    // With five copies, a stagger of 0.1 and no other delay, the longest delay is 0.4 and each
    // copy plays in 0.6 of the clip: the first ends at 0.6, the last at 1. The lower limit keeps
    // the divisor above zero when delays use up the clip.
    const double longestDelay = bone_.delay.high + (bone_.copies - 1) * bone_.stagger;
    return std::clamp((state_.time - delay) / std::max(kShortestPlay, 1 - longestDelay), 0.0, 1.0);
  }

  Affine Placement() const {
    const Point step = bone_.step.value_or(Point{});
    // Four copies with neither step nor turn stand 90 degrees apart. There is at least one copy
    // whenever this runs, so the division holds.
    const double turn = bone_.turn.value_or(bone_.step ? 0 : kFullTurn / bone_.copies);
    // The radius comes after the turn, so copies spread outwards in a ring, and the X and Y tracks
    // move along the turned axes.
    Affine joint =
        state_.placement *
        Affine::Move(Pick(bone_.x, Draw::X) + copy_ * step.x,
                     Pick(bone_.y, Draw::Y) + copy_ * step.y) *
        Affine::Turn(Pick(bone_.angle, Draw::Angle) + copy_ * turn) *
        Affine::Move(Pick(bone_.radius, Draw::Radius) + Value(Channel::X, 0), Value(Channel::Y, 0));
    // This drops the turn gathered so far, the bone's own angle included, but its rotation is
    // applied afterwards and still counts.
    if (bone_.upright) {
      const double size = joint.LargestScale();
      joint = Affine::Move(joint.tx, joint.ty) * Affine::Scale(size, size);
    }
    const double scale = Value(Channel::Scale, 1);
    // Both axes use the same chance, so equal ranges give an even scale.
    return joint *
           Affine::Turn(Pick(bone_.rotation, Draw::Rotation) + Value(Channel::Rotation, 0)) *
           Affine::Scale(Pick(bone_.scaleX, Draw::Scale) * scale * Value(Channel::ScaleX, 1),
                         Pick(bone_.scaleY, Draw::Scale) * scale * Value(Channel::ScaleY, 1));
  }

  Color Tint() const {
    const Color rest = bone_.tints.empty() ? Color{} : bone_.tints[copy_ % bone_.tints.size()];
    const auto component = [&](double untracked, std::size_t curve) {
      return std::clamp(Value(Channel::Tint, untracked, curve), 0.0, 1.0);
    };
    return {component(rest.red, 0), component(rest.green, 1), component(rest.blue, 2)};
  }

  const Bone& bone_;
  const BoneTracks& tracks_;
  bool loop_;
  int copy_;
  Inherited state_;
};

// Children are posed anew under each visible copy: three copies of a parent with two of a child
// make six.
void PoseBone(const Rig& rig, const Clip& clip, std::size_t index, const Inherited& parent,
              Pose& pose) {
  static const BoneTracks still;
  const Bone& bone = rig.bones[index];
  const BoneTracks& tracks = clip.tracks.contains(index) ? clip.tracks.at(index) : still;
  for (int number = 0; number < bone.copies; ++number) {
    const BoneCopy copy(bone, tracks, clip.loop, number, parent);
    const Inherited& state = copy.state();
    // Stored before the test below, so that a portrait can still crop around a bone that has faded
    // out. Later copies overwrite it.
    pose.bones[index] = state.placement;
    if (state.opacity < kLeastOpacity || state.placement.LargestScale() < kLeastScale) continue;

    if (const PartStack* parts = copy.Parts()) {
      const Affine placement = state.placement * Affine::Move(bone.offset.x, bone.offset.y);
      for (const ArtElement& part : *parts) {
        pose.pieces.push_back(
            {&part, index, placement, state.tint, state.opacity, state.additive, state.z});
      }
    }
    // Starts at 1 because the root's parent is 0, itself; starting at 0 would recurse without end.
    for (std::size_t child = 1; child < rig.bones.size(); ++child) {
      if (rig.bones[child].parent == index) PoseBone(rig, clip, child, state, pose);
    }
  }
}

}  // namespace

Pose PoseAt(const Rig& rig, const Clip& clip, double time) {
  Pose pose;
  pose.bones.resize(rig.bones.size());
  PoseBone(rig, clip, 0, {.time = time}, pose);
  // A stable sort keeps pieces of equal depth in the order of the walk, parents before children.
  std::ranges::stable_sort(pose.pieces, {}, &Piece::z);
  return pose;
}

const Clip& RestingClip(const Rig& rig) {
  for (const char* name : {"stand", "animation"}) {
    const auto clip = std::ranges::find(rig.clips, name, &Clip::name);
    if (clip != rig.clips.end()) return *clip;
  }
  // Needs at least one clip, which RigBuilder::Finish sees to.
  return rig.clips.front();
}

}  // namespace bake
