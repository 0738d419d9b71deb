/*
 * Turns every rig into planned pictures and writes one table of clip lengths. The rigs are read
 * first and the table is made from them; only then does each rig move into a shared puppet, in
 * parallel, from which its pictures are planned.
 */
#include "bake/rig/RigProducts.h"

#include <fmt/format.h>

#include <iterator>

#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"
#include "bake/rig/RigSources.h"

namespace bake {
namespace {

// The battle's rules read this table, so that they need no skeleton to know how long a clip is.
std::string ClipTable(const std::vector<Rig>& rigs) {
  std::string table = "file,animation,length,frames\nchar,char,float,int\n";
  for (const Rig& rig : rigs) {
    for (const Clip& clip : rig.clips) {
      // A skeleton gets 0 frames and keeps its clip's own length. Otherwise the length is what the
      // whole frames last: 7 frames of 0.1 s give 0.7, whatever the clip states.
      const int frames = rig.kind == Rig::Kind::Skeleton ? 0 : rig.FrameCount(clip);
      const double length = frames == 0 ? clip.length : frames * rig.FrameSeconds();
      table += fmt::format("{},{},{:g},{}\n", rig.name, clip.name, length, frames);
    }
  }
  return table;
}

}  // namespace

std::vector<Picture> BakeRigs(const ArtLibrary& library, StepContext& context) {
  std::vector<Rig> rigs = ReadRigs(context.content(), library);
  context.Write("Config/animation.csv", ClipTable(rigs));

  // Each task fills only its own slot, so no lock is needed and the pictures follow the order of
  // the rigs, whichever is done first.
  std::vector<std::vector<Picture>> ofRig(rigs.size());
  ParallelFor(rigs.size(), [&](std::size_t index) {
    // The move empties the rig, so the table has to be written before this loop.
    const auto puppet = std::make_shared<Puppet>(std::move(rigs[index]), library, context.cache());
    Blaming(puppet->rig().place, [&] {
      const bool isSkeleton = puppet->rig().kind == Rig::Kind::Skeleton;
      ofRig[index] = isSkeleton ? BakeSkeleton(puppet, context) : PlanFrames(puppet);
      std::ranges::move(PlanPortraits(puppet, context.cache()), std::back_inserter(ofRig[index]));
    });
  });

  std::vector<Picture> pictures;
  for (auto& some : ofRig) std::ranges::move(some, std::back_inserter(pictures));
  return pictures;
}

}  // namespace bake
