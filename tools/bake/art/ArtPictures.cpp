#include "bake/art/ArtPictures.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/art/Flatten.h"
#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

// How far past its sides a repeating picture is drawn, and fades into the next copy, as a share
// of its size.
constexpr double kRepeatMargin = 0.125;

double ScaleOf(pugi::xml_node node, const Box& area) {
  while (node && !node.attribute("data-scale")) node = node.parent();
  const double wanted = node ? ParseNumber(node.attribute("data-scale").value()) : kFullScale;
  if (wanted <= 0) throw std::invalid_argument("data-scale must be above 0");
  return std::min({wanted, kFullScale, (kLargestPage - 1) / std::max(area.width, area.height)});
}

// The folder's atlas, unless the symbol or its file names another: pictures that a screen shows
// without the rest of their folder are then loaded without it.
std::string AtlasOf(pugi::xml_node node, const std::string& name) {
  while (node && !node.attribute("data-atlas")) node = node.parent();
  if (!node) return FolderAtlas(name);
  const std::string atlas = node.attribute("data-atlas").value();
  if (atlas.empty() || atlas.starts_with('/') || atlas.ends_with('/') ||
      atlas.find("..") != std::string::npos) {
    throw std::invalid_argument("data-atlas must name an atlas, as UI/kit/first does");
  }
  return atlas;
}

std::array<double, 4> ParseSlice(std::string_view text, const Box& area) {
  const auto insets = ParseNumbers(text, 4);
  if (insets[0] + insets[2] > area.width || insets[1] + insets[3] > area.height) {
    throw std::invalid_argument("the insets of data-slice overlap");
  }
  return {insets[0], insets[1], insets[2], insets[3]};
}

// Noise does not end where a picture does, so it does not carry on into the next copy by itself.
// The picture is drawn with a margin of what lies past its sides, and folded into its box.
Raster Seamless(const Drawing& drawing, double scale, const Cache& cache) {
  const Box& box = *drawing.area;
  Drawing around = drawing;
  around.area = Box{box.left - box.width * kRepeatMargin, box.top - box.height * kRepeatMargin,
                    box.width * (1 + 2 * kRepeatMargin), box.height * (1 + 2 * kRepeatMargin)};
  const Raster drawn = around.Render(scale, cache);
  Raster picture = Raster::Covering(box, scale);
  picture.image =
      drawn.image.Folded(static_cast<int>(std::lround((picture.corner.x - drawn.corner.x) * scale)),
                         static_cast<int>(std::lround((picture.corner.y - drawn.corner.y) * scale)),
                         picture.image.width(), picture.image.height());
  return picture;
}

Picture Plan(const std::string& name, const ArtElement& element, const Drawing& drawing,
             const Cache& cache) {
  if (!drawing.area) throw std::invalid_argument("a picture needs a viewBox");
  const double scale = ScaleOf(element.node, *drawing.area);
  const auto slice = element.node.attribute("data-slice");
  const bool repeats = static_cast<bool>(element.node.attribute("data-repeat"));
  // A repeating picture keeps its whole period.
  const bool trim = slice.empty() && !repeats;

  Picture picture{.name = name,
                  .atlas = AtlasOf(element.node, name),
                  .place = drawing.place,
                  .repeats = repeats};
  if (slice) picture.slice = ParseSlice(slice.value(), *drawing.area);
  const std::string fold = repeats ? fmt::format("folded {}", kRepeatMargin) : "whole";
  picture.key = Digest(fmt::format("art {} {} {} {}", scale, trim, fold, drawing.markup));
  picture.draw = [drawing, scale, trim, repeats, &cache] {
    if (repeats) return DrawnPicture{Seamless(drawing, scale, cache), *drawing.area};
    const Raster raster = drawing.Render(scale, cache);
    return DrawnPicture{trim ? raster.Trimmed() : raster, *drawing.area};
  };
  return picture;
}

}  // namespace

std::vector<Picture> PlanArtPictures(const ArtLibrary& library, const Cache& cache) {
  const std::vector<std::pair<std::string, ArtElement>> symbols(library.pictures().begin(),
                                                                library.pictures().end());
  std::vector<Picture> pictures(symbols.size());
  ParallelFor(symbols.size(), [&](std::size_t index) {
    const auto& symbol = symbols[index];
    const Drawing drawing = Flatten(library, symbol.second);
    pictures[index] =
        Blaming(drawing.place, [&] { return Plan(symbol.first, symbol.second, drawing, cache); });
  });
  return pictures;
}

}  // namespace bake
