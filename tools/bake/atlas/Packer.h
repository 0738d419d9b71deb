// Arranges rectangles on pages, in shelves from the tallest down.
#pragma once

#include <vector>

namespace bake {

// Each rectangle keeps this many texels around it to itself, unless it is alone on its page.
inline constexpr int kPackingRim = 1;
// The engine's smallest mipmap averages squares of this many texels a side. A picture drawn
// repeatedly, side by side, keeps a rim this wide and starts on such a square, so that its
// copies meet without a seam at any size.
inline constexpr int kMipmapBlock = 4;

struct Extent {
  int width = 0, height = 0;
  bool repeats = false;

  int Rim() const { return repeats ? kMipmapBlock : kPackingRim; }
  int Alignment() const { return repeats ? kMipmapBlock : 1; }
};

struct Packing {
  struct Spot {
    int page = 0, x = 0, y = 0;
  };
  std::vector<Extent> pages;
  std::vector<Spot> spots;  // one for each rectangle, in their order
};

// A large rectangle gets a page of its own, so that it is only loaded when it is shown.
Packing Pack(const std::vector<Extent>& rectangles);

}  // namespace bake
