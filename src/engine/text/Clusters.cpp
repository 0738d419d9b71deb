/*
 * Finds cluster borders by scanning forward from a known one. A cluster is one character, or a
 * pair of regional letters, plus all that extends it or is joined to it.
 */
#include "engine/text/Clusters.h"

namespace engine {
namespace {

// It is also among the extenders, so it clings to the character before it, and NextClusterStart
// then takes the one after it too.
constexpr char32_t kJoiner = U'\u200D';

struct Range {
  char32_t first, last;
};

// What adds to the character before it: marks, variation selectors, the keycap, skin tones, tags.
constexpr Range kExtenders[] = {
    {U'\u0300', U'\u036F'}, {U'\u1AB0', U'\u1AFF'},         {U'\u1DC0', U'\u1DFF'},
    {U'\u200D', U'\u200D'}, {U'\u20D0', U'\u20FF'},         {U'\uFE00', U'\uFE0F'},
    {U'\uFE20', U'\uFE2F'}, {U'\U0001F3FB', U'\U0001F3FF'}, {U'\U000E0020', U'\U000E007F'},
};
constexpr Range kRegionalLetters{U'\U0001F1E6', U'\U0001F1FF'};

bool IsIn(Range range, char32_t character) {
  return character >= range.first && character <= range.last;
}

bool Extends(char32_t character) {
  for (const Range& range : kExtenders) {
    if (IsIn(range, character)) return true;
  }
  return false;
}

}  // namespace

std::size_t NextClusterStart(std::u32string_view text, std::size_t start) {
  if (start >= text.size()) return text.size();
  // At least one character is always taken, so loops over clusters make progress even when the
  // text begins with a stray mark.
  std::size_t end = start + 1;
  // Two regional letters make a flag.
  if (IsIn(kRegionalLetters, text[start]) && end < text.size() &&
      IsIn(kRegionalLetters, text[end])) {
    ++end;
  }
  while (end < text.size() && (Extends(text[end]) || text[end - 1] == kJoiner)) ++end;
  return end;
}

std::size_t PreviousClusterStart(std::u32string_view text, std::size_t start) {
  std::size_t previous = 0;
  // Walks from the front because regional letters pair up from there: in a run of three the
  // clusters start at 0 and 2, which the last letter alone cannot tell.
  for (std::size_t at = 0; at < start && at < text.size(); at = NextClusterStart(text, at)) {
    previous = at;
  }
  return previous;
}

}  // namespace engine
