/*
 * Packs pictures into the pages of their atlases, and writes the pages with one index of where
 * each picture lies. WriteAtlases groups the pictures by atlas; each Atlas then draws, packs and
 * pastes its images, or takes the result from the cache when its recipe is unchanged. Pictures are
 * held by pointer throughout, so the given vector must stay as it is until the index is written.
 * Parallel tasks each fill a slot of their own, which keeps the order of the output fixed.
 */
#include "bake/atlas/Atlases.h"

#include <fmt/format.h>

#include <map>

#include "bake/atlas/Packer.h"
#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

// The cache keeps an atlas as its lines of the index, under the atlas's key, and its pages.
class Atlas {
 public:
  explicit Atlas(std::string name) : name_(std::move(name)) {}

  void Add(const Picture& picture) {
    // Pictures with equal keys share one look: the image is drawn and packed once, but each name
    // gets its index line. A new look's number is the size of looks_ before it grows.
    const auto [entry, isNew] = lookOfKey_.try_emplace(picture.key, looks_.size());
    if (isNew) looks_.emplace_back();
    looks_[entry->second].push_back(&picture);
    // The recipe decides whether a cached index still holds. Anything more that IndexLine comes to
    // print must be covered by the picture's key or added here.
    recipe_ += fmt::format("{} {} {}{}\n", picture.name, picture.key, fmt::join(picture.slice, " "),
                           picture.repeats ? " repeats" : "");
  }

  // Writes the pages and gives the atlas's lines of the index.
  std::string Write(StepContext& context) const {
    const std::string key = Digest("atlas " + name_ + recipe_);
    const Cache& cache = context.cache();
    // Draw puts the pages into the cache before it returns the index, so an index is stored only
    // after its pages.
    const std::string index = ReadFile(cache.Ensure(key, [&] { return Draw(key, cache); }));
    std::size_t page = 0;
    // Page lines stand in page order, so counting them gives back the numbers that Draw used in
    // the page keys.
    for (const auto& line : Split(index, "\n")) {
      if (!line.starts_with("page")) continue;
      context.WriteFromCache(PageName(page), PageKey(key, page));
      ++page;
    }
    return fmt::format("atlas\t{}\n{}", name_, index);
  }

 private:
  std::string PageName(std::size_t page) const {
    return fmt::format("Atlas/{}-{}.png", name_, page);
  }
  static std::string PageKey(const std::string& key, std::size_t page) {
    return fmt::format("{}-{}", key, page);
  }

  std::vector<DrawnPicture> DrawLooks() const {
    std::vector<DrawnPicture> drawn(looks_.size());
    ParallelFor(looks_.size(), [&](std::size_t look) {
      // The first picture stands for all that share the look, since their keys are equal.
      const Picture& picture = *looks_[look].front();
      drawn[look] = Blaming(picture.place, picture.draw);
      Image& image = drawn[look].raster.image;
      if (std::max(image.width(), image.height()) > kLargestPage) {
        throw BakeError(fmt::format("{}: {} is too large for a page", picture.place, picture.name));
      }
      image = image.Straightened();
    });
    return drawn;
  }

  std::string Draw(const std::string& key, const Cache& cache) const {
    const std::vector<DrawnPicture> drawn = DrawLooks();
    std::vector<Extent> extents;
    extents.reserve(drawn.size());
    for (std::size_t look = 0; look < drawn.size(); ++look) {
      const Image& image = drawn[look].raster.image;
      extents.push_back({image.width(), image.height(), looks_[look].front()->repeats});
    }
    const Packing packing = Pack(extents);

    std::vector<std::string> lines(packing.pages.size());
    ParallelFor(packing.pages.size(), [&](std::size_t page) {
      Image image(packing.pages[page].width, packing.pages[page].height);
      lines[page] =
          fmt::format("page\t{}\t{}\t{}\n", PageName(page), image.width(), image.height());
      for (std::size_t look = 0; look < drawn.size(); ++look) {
        // Spots, extents and drawn images are all numbered as looks_ is.
        const Packing::Spot& spot = packing.spots[look];
        if (spot.page != static_cast<int>(page)) continue;
        const Extent& extent = extents[look];
        image.Paste(drawn[look].raster.image, spot.x, spot.y, extent.Rim(),
                    extent.repeats ? Image::Rim::kWrapped : Image::Rim::kEdges);
        for (const Picture* picture : looks_[look]) {
          lines[page] += IndexLine(*picture, drawn[look], spot);
        }
      }
      cache.Ensure(PageKey(key, page), [&] { return image.ToPng(); });
    });
    return fmt::format("{}", fmt::join(lines, ""));
  }

  static std::string IndexLine(const Picture& picture, const DrawnPicture& drawn,
                               const Packing::Spot& spot) {
    const auto& [raster, box] = drawn;
    // The two offsets before the slice lead from the box's corner to the raster's, which trimming
    // may have moved: a box at 0 with its raster starting at 12 gives 12. The last {:g} applies to
    // each inset of the slice.
    return fmt::format("picture\t{}\t{}\t{}\t{}\t{}\t{:g}\t{:g}\t{:g}\t{:g}\t{:g}\t{:g}\n",
                       picture.name, spot.x, spot.y, raster.image.width(), raster.image.height(),
                       raster.scale, box.width, box.height, raster.corner.x - box.left,
                       raster.corner.y - box.top, fmt::join(picture.slice, "\t"));
  }

  std::string name_;
  std::string recipe_;
  std::vector<std::vector<const Picture*>> looks_;  // the pictures that share one image
  std::map<std::string, std::size_t> lookOfKey_;
};

std::vector<Atlas> GroupIntoAtlases(const std::vector<Picture>& pictures) {
  std::map<std::string, const Picture*> byName;
  std::map<std::string, Atlas> byAtlas;
  for (const Picture& picture : pictures) {
    // Names must be unique across all atlases, not just within one.
    const auto [known, isNew] = byName.emplace(picture.name, &picture);
    if (!isNew) {
      throw BakeError(fmt::format("{}: {} is also made at {}", picture.place, picture.name,
                                  known->second->place));
    }
    byAtlas.try_emplace(picture.atlas, picture.atlas).first->second.Add(picture);
  }
  std::vector<Atlas> atlases;
  atlases.reserve(byAtlas.size());
  // The map gives the atlases sorted by name, whatever the order of the pictures.
  for (auto& [name, atlas] : byAtlas) atlases.push_back(std::move(atlas));
  return atlases;
}

}  // namespace

void WriteAtlases(StepContext& context, const std::vector<Picture>& pictures) {
  const std::vector<Atlas> atlases = GroupIntoAtlases(pictures);
  std::vector<std::string> lines(atlases.size());
  // Atlas::Write can run for several atlases at once, so the context has to take WriteFromCache
  // calls from several threads.
  ParallelFor(atlases.size(),
              [&](std::size_t index) { lines[index] = atlases[index].Write(context); });
  context.Write("pictures.index", fmt::format("{}", fmt::join(lines, "")));
}

}  // namespace bake
