// What is baked from a rig. The pictures keep the puppet alive until they are drawn.
#pragma once

#include <memory>
#include <vector>

#include "bake/atlas/Picture.h"
#include "bake/core/StepContext.h"
#include "bake/rig/Puppet.h"

namespace bake {

using SharedPuppet = std::shared_ptr<const Puppet>;

// Writes the skeleton file, and gives the pictures of its parts.
std::vector<Picture> BakeSkeleton(const SharedPuppet& puppet, StepContext& context);
std::vector<Picture> PlanFrames(const SharedPuppet& puppet);
std::vector<Picture> PlanPortraits(const SharedPuppet& puppet, const Cache& cache);

// All of the above for every rig, and the table of their clips.
std::vector<Picture> BakeRigs(const ArtLibrary& library, StepContext& context);

}  // namespace bake
