/*
 * Finds the bounds of all pixels that are not fully transparent, then copies them, premultiplied,
 * into a bitmap one pixel larger on each side.
 */
#include "engine/text/Ink.h"

#include <algorithm>

namespace engine {

std::optional<Ink> CutOutInk(const Bitmap& source) {
  int left = source.GetWidth(), top = source.GetHeight(), right = -1, bottom = -1;
  for (int y = 0; y < source.GetHeight(); ++y) {
    for (int x = 0; x < source.GetWidth(); ++x) {
      if (source.At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return std::nullopt;

  // Ink from column 4 to 9 is 6 wide and gives a bitmap 8 wide with left at 3. Ink at the very
  // edge gives -1.
  Ink ink{Bitmap(right - left + 3, bottom - top + 3), left - 1, top - 1};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      ink.bitmap.At(x - ink.left, y - ink.top) = Premultiplied(source.At(x, y));
    }
  }
  return ink;
}

}  // namespace engine
