// How a build order's mistakes are raised; the reader adds the file and the line.
#pragma once

#include <stdexcept>
#include <string>

namespace bake {

inline void Require(bool holds, const std::string& problem) {
  if (!holds) throw std::invalid_argument(problem);
}

}  // namespace bake
