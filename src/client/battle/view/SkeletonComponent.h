// A figure that is a cut-out skeleton.
#pragma once

#include "client/battle/view/AnimationComponent.h"

namespace engine {
class SkeletonUnit;
}  // namespace engine

namespace client {

class SkeletonComponent final : public AnimationComponent {
 public:
  explicit SkeletonComponent(const std::string& file);

  bool FindAnimation(const std::string& name) const override;
  void setTimeScale(double factor) override;

 private:
  void Play(const std::string& name, bool loop, std::function<void()> callback) override;

  SkeletonUnit& skeleton_;
  bool looping_ = false;
};

}  // namespace client
