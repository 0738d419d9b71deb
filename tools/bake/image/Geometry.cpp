/*
 * Reads a box from four numbers and rejects one whose width or height is not positive.
 */
#include "bake/image/Geometry.h"

#include <stdexcept>

#include "bake/core/Text.h"

namespace bake {

Box Box::Parse(std::string_view text) {
  const auto numbers = ParseNumbers(text, 4);
  const Box box{numbers[0], numbers[1], numbers[2], numbers[3]};
  if (box.empty()) throw std::invalid_argument("the box '" + std::string(text) + "' is empty");
  return box;
}

}  // namespace bake
