// One element of the art with everything it needs copied in and its variables filled in. Equal
// drawings look the same, so their text is all that the cache needs to know.
#pragma once

#include <optional>
#include <string>

#include "bake/core/Cache.h"
#include "bake/image/Image.h"

namespace bake {

struct Drawing {
  std::string markup;       // the content of an <svg> element
  std::optional<Box> area;  // a symbol's box; anything else reaches as far as it draws
  std::string place;        // of its source, for messages

  // The whole of `area`, or else trimmed to what is drawn. Throws BakeError.
  Raster Render(double scale, const Cache& cache) const;
  // A box around all that is drawn.
  Box Reach(const Cache& cache) const;
};

}  // namespace bake
