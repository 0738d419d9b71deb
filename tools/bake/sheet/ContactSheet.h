// Labelled pictures laid out in rows on as many pages as they need, for judging them side by side.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Files.h"
#include "bake/image/Image.h"

namespace bake {

struct SheetOptions {
  fs::path folder;
  double zoom = 1;
  Color background{0.36, 0.42, 0.47};
};

struct SheetCell {
  std::string label;
  Raster raster;  // its scale is the sheet's zoom, or less for what would not fit
  Box box;        // the part of the raster's plane to show
  bool startsRow = false;
};

// The scale at which something of this size fits a page.
double FittingZoom(const Box& box, const SheetOptions& options);

// Writes "<title>.png", "<title>-2.png" and so on, and gives their paths.
std::vector<fs::path> WriteContactSheet(const std::string& title,
                                        const std::vector<SheetCell>& cells,
                                        const SheetOptions& options);

}  // namespace bake
