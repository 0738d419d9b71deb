#include "bake/atlas/Packer.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargeArea = 768 * 768;
constexpr int kMargins = 2 * kPackingRim;
constexpr double kShelfSlack = 1.15;

bool IsLarge(const Extent& extent) {
  return extent.width * extent.height > kLargeArea ||
         std::max(extent.width, extent.height) + kMargins > kPageSide;
}

// A width that makes the page about square.
int ShelfWidth(const std::vector<Extent>& rectangles, const std::vector<std::size_t>& chosen) {
  double area = 0;
  int widest = 0;
  for (const std::size_t index : chosen) {
    area += (rectangles[index].width + kMargins) * (rectangles[index].height + kMargins);
    widest = std::max(widest, rectangles[index].width + kMargins);
  }
  return std::clamp(static_cast<int>(std::sqrt(area) * kShelfSlack), widest, kPageSide);
}

void Shelve(const std::vector<Extent>& rectangles, const std::vector<std::size_t>& tallestFirst,
            Packing& packing) {
  const int shelfWidth = ShelfWidth(rectangles, tallestFirst);
  packing.pages.emplace_back();
  int x = 0, y = 0;
  for (const std::size_t index : tallestFirst) {
    const int width = rectangles[index].width + kMargins;
    const int height = rectangles[index].height + kMargins;
    if (x + width > shelfWidth) {
      x = 0;
      y = packing.pages.back().height;
    }
    if (y + height > kPageSide) {
      packing.pages.emplace_back();
      y = 0;
    }
    packing.spots[index] = {static_cast<int>(packing.pages.size()) - 1, x + kPackingRim,
                            y + kPackingRim};
    x += width;
    Extent& page = packing.pages.back();
    page = {std::max(page.width, x), std::max(page.height, y + height)};
  }
}

}  // namespace

Packing Pack(const std::vector<Extent>& rectangles) {
  Packing packing;
  packing.spots.resize(rectangles.size());
  std::vector<std::size_t> small;
  for (std::size_t index = 0; index < rectangles.size(); ++index) {
    if (IsLarge(rectangles[index])) {
      packing.spots[index].page = static_cast<int>(packing.pages.size());
      packing.pages.push_back(rectangles[index]);
    } else {
      small.push_back(index);
    }
  }
  std::ranges::stable_sort(small, std::greater(),
                           [&](std::size_t index) { return rectangles[index].height; });
  if (!small.empty()) Shelve(rectangles, small, packing);
  return packing;
}

}  // namespace bake
