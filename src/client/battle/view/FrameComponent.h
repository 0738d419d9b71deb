// A figure that is a run of pictures, named "<model>-<animation>_<index>.png".
#pragma once

#include <map>
#include <vector>

#include "client/battle/view/AnimationComponent.h"
#include "engine/render/Picture.h"

namespace client {

class FrameComponent final : public AnimationComponent {
 public:
  explicit FrameComponent(std::string model);

  static std::string FrameName(std::string_view model, std::string_view animation, int index);

  bool FindAnimation(const std::string& name) const override;
  // Holds from the next animation on.
  void setTimeScale(double factor) override;

  // Empty when none is playing.
  const std::string& GetAnimation() const { return curAniName_; }
  const PictureRef& GetFrame() const { return shown_; }

 private:
  using Frames = std::vector<PictureRef>;

  void Play(const std::string& name, bool loop, std::function<void()> callback) override;
  void Draw(Renderer& renderer, const Paint& paint) override;
  const Frames& GetFrames(const std::string& name) const;

  std::string model_;
  mutable std::map<std::string, Frames> animations_;  // those asked for so far
  PictureRef shown_;
  std::string curAniName_;
  double timeScale_ = 1;
};

}  // namespace client
