/*
 * Picks the frame model for Frames and the skeleton for every other type, so that callers need
 * only the common interface.
 */
#include "client/battle/view/AnimationComponent.h"

#include "client/battle/view/FrameComponent.h"
#include "client/battle/view/SkeletonComponent.h"

namespace client {

Owned<AnimationComponent> MakeAnimationComponent(qz::AniType type, const std::string& image) {
  if (type == qz::AniType::Frames) return Make<FrameComponent>(image);
  return Make<SkeletonComponent>(image);
}

}  // namespace client
