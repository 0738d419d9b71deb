// Decides where lines end: at spaces, and between Chinese characters, but never so that a line
// starts with closing punctuation or ends with opening punctuation.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The characters from `begin` up to `end`, without the space or line feed that ended the line.
struct LineSpan {
  std::size_t begin;
  std::size_t end;
};

// There is always a line. With a width of 0 only line feeds end one. A word longer than the width
// is cut.
std::vector<LineSpan> BreakLines(std::u32string_view text, std::span<const double> advances,
                                 double width);

}  // namespace engine
