/*
 * Sorts rectangles into large ones, each alone on a page of its own size, and small ones, which
 * fill shared pages in rows. Pack appends the large pages first and Shelve adds its own behind
 * them. Spots are stored under the rectangle's index in the input, so the sorting in between does
 * not disturb the order the caller sees.
 */
#include "bake/atlas/Packer.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargeArea = 768 * 768;
constexpr double kShelfSlack = 1.15;

int RoundUp(int value, int multiple) { return (value + multiple - 1) / multiple * multiple; }

// What a rectangle takes of a shelf from `at` on, rim and alignment included, along one side.
int Reach(int at, int length, const Extent& extent) {
  // A repeating rectangle 8 wide at 10 starts at RoundUp(14, 4) = 16 and ends with its rim at 28,
  // so it takes 18.
  return RoundUp(at + extent.Rim(), extent.Alignment()) + length + extent.Rim() - at;
}

// The most that Reach can add to a length, whatever the start: 2 for a plain rectangle, 11 for a
// repeating one.
int Margins(const Extent& extent) { return 2 * extent.Rim() + extent.Alignment() - 1; }

bool IsLarge(const Extent& extent) {
  // The second test promises Shelve that whatever it gets fits on an empty page. A plain strip
  // 2046 wide is still shelved, one of 2047 is not.
  return extent.width * extent.height > kLargeArea ||
         std::max(extent.width, extent.height) + Margins(extent) > kPageSide;
}

// A width that makes the page about square.
int ShelfWidth(const std::vector<Extent>& rectangles, const std::vector<std::size_t>& chosen) {
  double area = 0;
  int widest = 0;
  for (const std::size_t index : chosen) {
    const Extent& extent = rectangles[index];
    area += (extent.width + Margins(extent)) * (extent.height + Margins(extent));
    widest = std::max(widest, extent.width + Margins(extent));
  }
  // The widest rectangle must fit on a shelf. IsLarge keeps it within kPageSide, which std::clamp
  // needs, as its lower bound may not exceed the upper.
  return std::clamp(static_cast<int>(std::sqrt(area) * kShelfSlack), widest, kPageSide);
}

void Shelve(const std::vector<Extent>& rectangles, const std::vector<std::size_t>& tallestFirst,
            Packing& packing) {
  const int shelfWidth = ShelfWidth(rectangles, tallestFirst);
  const std::size_t firstPage = packing.pages.size();
  packing.pages.emplace_back();
  std::vector<bool> holdsRepeats(1);
  int x = 0, y = 0;
  for (const std::size_t index : tallestFirst) {
    const Extent& extent = rectangles[index];
    if (x + Reach(x, extent.width, extent) > shelfWidth) {
      x = 0;
      // The page's height is the lower edge of all that is on it, so the new shelf overlaps
      // nothing.
      y = packing.pages.back().height;
    }
    if (y + Reach(y, extent.height, extent) > kPageSide) {
      packing.pages.emplace_back();
      holdsRepeats.push_back(false);
      y = 0;
    }
    const auto at = [&extent](int corner) {
      return RoundUp(corner + extent.Rim(), extent.Alignment());
    };
    packing.spots[index] = {static_cast<int>(packing.pages.size()) - 1, at(x), at(y)};
    Extent& page = packing.pages.back();
    page.height = std::max(page.height, y + Reach(y, extent.height, extent));
    x += Reach(x, extent.width, extent);
    page.width = std::max(page.width, x);
    if (extent.repeats) holdsRepeats.back() = true;
  }
  // Mipmaps halve a page exactly only when its sides are whole squares.
  for (std::size_t page = 0; page < holdsRepeats.size(); ++page) {
    // Rounding cannot push a page past kPageSide, which is itself a multiple of the block.
    if (!holdsRepeats[page]) continue;
    Extent& extent = packing.pages[firstPage + page];
    extent.width = RoundUp(extent.width, kMipmapBlock);
    extent.height = RoundUp(extent.height, kMipmapBlock);
  }
}

}  // namespace

Packing Pack(const std::vector<Extent>& rectangles) {
  Packing packing;
  packing.spots.resize(rectangles.size());
  std::vector<std::size_t> small;
  for (std::size_t index = 0; index < rectangles.size(); ++index) {
    if (IsLarge(rectangles[index])) {
      // The index is read before the page is added. The spot stays at 0, 0, without a rim.
      packing.spots[index].page = static_cast<int>(packing.pages.size());
      packing.pages.push_back(rectangles[index]);
    } else {
      small.push_back(index);
    }
  }
  // Stable, so that equal heights keep their input order and the same input gives the same pages.
  std::ranges::stable_sort(small, std::greater(),
                           [&](std::size_t index) { return rectangles[index].height; });
  // Shelve opens a page at once, which would stay empty if nothing were small.
  if (!small.empty()) Shelve(rectangles, small, packing);
  return packing;
}

}  // namespace bake
