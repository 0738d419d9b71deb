#include "bake/sheet/Previews.h"

#include <iterator>

#include "bake/art/ArtPictures.h"
#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"
#include "bake/core/Text.h"
#include "bake/font/FontSources.h"
#include "bake/image/Canvas.h"

namespace bake {
namespace {

std::string Leaf(const std::string& name) { return fs::path(name).stem().string(); }

bool Matches(const std::string& name, const std::string& prefixes) {
  return prefixes.empty() || std::ranges::any_of(Split(prefixes, ","), [&](const auto& prefix) {
           return name.starts_with(prefix) || Leaf(name).starts_with(prefix);
         });
}

SheetCell PictureCell(const Picture& picture, const SheetOptions& options) {
  const DrawnPicture drawn = Blaming(picture.place, picture.draw);
  SheetCell cell{Leaf(picture.name), Raster::Covering(drawn.box, FittingZoom(drawn.box, options)),
                 drawn.box};
  Canvas(cell.raster).Draw(drawn.raster, {});
  return cell;
}

}  // namespace

Previews::Previews(const fs::path& content, const fs::path& cache, SheetOptions options)
    : content_(content), cache_(cache), options_(std::move(options)), library_(content) {}

std::vector<fs::path> Previews::Pictures(const std::string& prefixes) const {
  std::vector<Picture> pictures = PlanArtPictures(library_, cache_);
  for (const BitmapFont& font : ReadBitmapFonts(content_)) {
    std::ranges::move(font.Pictures(), std::back_inserter(pictures));
  }
  std::erase_if(pictures, [&](const Picture& picture) { return !Matches(picture.name, prefixes); });

  std::vector<SheetCell> cells(pictures.size());
  ParallelFor(cells.size(),
              [&](std::size_t index) { cells[index] = PictureCell(pictures[index], options_); });
  return WriteContactSheet("sheet-" + prefixes, cells, options_);
}

}  // namespace bake
