// Arranges rectangles on pages, in shelves from the tallest down.
#pragma once

#include <vector>

namespace bake {

struct Extent {
  int width = 0, height = 0;
};

struct Packing {
  struct Spot {
    int page = 0, x = 0, y = 0;
  };
  std::vector<Extent> pages;
  std::vector<Spot> spots;  // one for each rectangle, in their order
};

// Each rectangle keeps this many texels around it to itself, unless it is alone on its page.
inline constexpr int kPackingRim = 1;

// A large rectangle gets a page of its own, so that it is only loaded when it is shown.
Packing Pack(const std::vector<Extent>& rectangles);

}  // namespace bake
