/*
 * Gathers pictures from the art, the rigs and the bitmap fonts into one list, then hands the whole
 * list to the atlas writer. Font faces and metrics are written directly, since they are not
 * pictures.
 */
#include "bake/PictureStep.h"

#include <iterator>

#include "bake/art/ArtPictures.h"
#include "bake/atlas/Atlases.h"
#include "bake/core/BakeError.h"
#include "bake/font/FontSources.h"
#include "bake/rig/RigProducts.h"

namespace bake {

void BakePictures(StepContext& context) {
  const ArtLibrary library(context.content());
  std::vector<Picture> pictures = PlanArtPictures(library, context.cache());
  std::ranges::move(BakeRigs(library, context), std::back_inserter(pictures));

  context.Write("Fonts/default.face", LocateDefaultFace());
  context.Write("Fonts/emoji.face", LocateEmojiFace());
  for (const BitmapFont& font : ReadBitmapFonts(context.content())) {
    Blaming(font.place, [&] { context.Write(font.name + ".fnt", font.Metrics()); });
    std::ranges::move(font.Pictures(), std::back_inserter(pictures));
  }
  // Comes last, because each source above adds to the list.
  WriteAtlases(context, pictures);
}

}  // namespace bake
