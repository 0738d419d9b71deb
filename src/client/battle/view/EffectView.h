// Mirrors one use of an effect with the content of its kind: a skeleton, a picture, a run of frames
// or a particle system. The effects that hang from it hang from this node.
#pragma once

#include <string_view>

#include "battle/effect/EffectLook.h"
#include "client/battle/view/EasedPoint.h"
#include "engine/scene/Node.h"

namespace battle {
class EffectBase;
struct EffectInfo;
}  // namespace battle

namespace engine {
class ParticleSystem;
class SkeletonUnit;
class Sprite;
}  // namespace engine

namespace client {

// It keeps no reference to its effect, which goes back to a pool without notice.
class EffectView final : public Node {
 public:
  explicit EffectView(const battle::EffectBase& effect);

  const battle::EffectParent& GetEffectParent() const { return parent_; }

  // After every game frame.
  void RecordFrame(const battle::EffectLook& look);
  // Once per display frame.
  void Present(const battle::EffectLook& look, double progress);
  void Dismiss();

 private:
  void DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) override;

  Node* AddContent();
  void PresentContent(const battle::EffectLook& look);
  void PlayClip(const battle::EffectClip& clip);
  void PresentParticles(const battle::EffectLook& look);
  ParticleSystem& AddParticles();

  const battle::EffectInfo& info_;
  battle::EffectParent parent_;
  EasedPoint place_;
  // Before the last game frame and after it.
  double previousRotation_;
  double rotation_;

  SkeletonUnit* skeleton_ = nullptr;
  Sprite* sprite_ = nullptr;
  Node* content_;  // whichever of the two it has
  NodeRef<ParticleSystem> particles_;
  int plays_ = 0;
  std::string picture_;
};

}  // namespace client
