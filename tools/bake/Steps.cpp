#include "bake/Steps.h"

#include "bake/CopyStep.h"
#include "bake/PictureStep.h"

namespace bake {

const std::vector<Step>& AllSteps() {
  static const std::vector<Step> steps = {
      {"pictures", {"art", "fonts", "rigs"}, BakePictures},
      {"copies", CopiedFolders(), CopyContent},
  };
  return steps;
}

}  // namespace bake
