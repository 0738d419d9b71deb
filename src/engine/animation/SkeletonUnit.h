// A node that plays the clips of a cut-out skeleton. The skeleton's origin (a figure's feet) is at
// the node's position; the node's size is that of its resting clip.
//
// Flow may depend on a clip's end, so a clip that is missing, or of a missing skeleton, is reported
// and then completes like any other, after a moment.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

struct Skeleton;
namespace skeleton_format {
struct Clip;
}

class SkeletonUnit : public Node {
 public:
  // `path` has no extension: "Spine/UI_effect/UI_shouzhi_01". Until a clip is played, it shows the
  // first pose of its resting clip.
  explicit SkeletonUnit(std::string path);
  static Owned<SkeletonUnit> create(std::string path);

  // Starts the clip from its beginning, in place of the one playing. Without `loop` it stays on its
  // last pose.
  SkeletonUnit& PlayAni(const std::string& name, bool loop);
  bool FindAnimation(const std::string& name) const;
  // In seconds at normal speed; 0 for a clip that it does not have.
  double GetAnimationLength(const std::string& name) const;
  // The clip last played; empty before the first.
  const std::string& GetAnimation() const { return animation_; }
  bool IsPlaying() const { return playing_; }
  void setTimeScale(double factor) { timeScale_ = factor; }

  // Replaces the handler, which is called with the clip's name each time a clip reaches its end:
  // once for a single play, and after every round of a loop.
  SkeletonUnit& OnComplete(std::function<void(const std::string& animation)> handler);

  const std::string& GetPath() const { return path_; }
  // Around the resting clip, in the node's own space.
  Rect GetBounds() const;

 protected:
  void Draw(Renderer& renderer, const Paint& paint) override;

 private:
  void Advance(double seconds);

  std::string path_;
  std::shared_ptr<const Skeleton> skeleton_;
  const skeleton_format::Clip* shown_ = nullptr;
  std::string animation_;
  double length_ = 0;
  double time_ = 0;
  double timeScale_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  std::function<void(const std::string&)> onComplete_;
};

}  // namespace engine
