// Cuts a rasterised glyph out of the bitmap it was drawn in.
#pragma once

#include <optional>

#include "engine/render/Bitmap.h"

namespace engine {

struct Ink {
  Bitmap bitmap;  // premultiplied, with a clear rim
  int left, top;  // of the bitmap within the one it was cut from
};

// The smallest box around what is not transparent, or nothing for a clear bitmap.
std::optional<Ink> CutOutInk(const Bitmap& source);

}  // namespace engine
