/*
 * Asks the skeleton manager, then the particle manager, to drop what is unused; it holds no state
 * itself.
 */
#include "client/app/ZGameControl.h"

#include "engine/animation/ParticleManager.h"
#include "engine/animation/SkeletonManager.h"

namespace client {

void ZGameControl::ClearValueForType(qz::GameControlType /*level*/) {
  engine::SkeletonManager::GetInstance().DropUnused();
  engine::ParticleManager::GetInstance().DropUnused();
}

}  // namespace client
