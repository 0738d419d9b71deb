/*
 * Ties each step's name to the folders it watches and the function it runs; opponents also watch
 * tables and texts, which Catalogue reads.
 */
#include "bake/Steps.h"

#include "bake/CopyStep.h"
#include "bake/OpponentStep.h"
#include "bake/PictureStep.h"
#include "bake/SoundStep.h"

namespace bake {

const std::vector<Step>& AllSteps() {
  static const std::vector<Step> steps = {
      {"pictures", {"art", "fonts", "rigs"}, BakePictures},
      {"sounds", {"sound"}, BakeSounds},
      {"copies", CopiedFolders(), CopyContent},
      {"opponents", {"ai", "tables", "texts"}, BakeOpponents},
  };
  return steps;
}

}  // namespace bake
