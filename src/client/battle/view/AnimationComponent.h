// The figure of a unit, whether a skeleton or a frame model. Its feet are at the node's position.
//
//   auto& figure = AddChild(MakeAnimationComponent(row.ani_type, row.image));
//   figure.PlayAnimation("stand");
#pragma once

#include <functional>
#include <string>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"
#include "rules/enums/BattleEnums.h"

namespace client {

class AnimationComponent : public Node {
 public:
  // The callback follows a single play. For an animation that the figure lacks, a skeleton calls
  // it at once, and a frame model does nothing at all.
  void PlayAnimation(const std::string& name, bool loop = true,
                     std::function<void()> callback = {}) {
    Play(name, loop, std::move(callback));
  }
  virtual bool FindAnimation(const std::string& name) const = 0;
  virtual void setTimeScale(double factor) = 0;

  // The scale before mirroring; setting it applies it.
  double GetOriScale() const { return oriScale_; }
  void SetOriScale(double scale) { SetScale(oriScale_ = scale); }

 private:
  virtual void Play(const std::string& name, bool loop, std::function<void()> callback) = 0;

  double oriScale_ = 1;
};

Owned<AnimationComponent> MakeAnimationComponent(qz::AniType type, const std::string& image);

}  // namespace client
