/*
 * Breaks text greedily: FindLineEnd scans from a line's start, remembers the last place where
 * MayBreakBetween allows a break, and goes back there once the width is used up. BreakLines
 * repeats that until the text is consumed, and trims the spaces at the end of wrapped text.
 */
#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr std::u32string_view kClosing = U"，。、！？：；）》】」』”’…％,.!?:;)]%";
constexpr std::u32string_view kOpening = U"（《【「『“‘([";
constexpr double kTolerance = 1e-6;

bool IsAmong(std::u32string_view set, char32_t character) {
  return set.find(character) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || IsAmong(kClosing, after) || IsAmong(kOpening, before)) return false;
  return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

// Where the line that starts at `begin` ends: at a line feed, the text's end or the next line.
std::size_t FindLineEnd(std::u32string_view text, std::span<const double> advances, double width,
                        std::size_t begin) {
  double used = 0;
  std::size_t lastChance = begin;
  std::size_t index = begin;
  for (; index < text.size() && text[index] != U'\n'; ++index) {
    used += advances[index];
    // A line takes its first character however wide it is, so BreakLines moves forward on each
    // pass.
    if (index == begin) continue;
    if (MayBreakBetween(text[index - 1], text[index])) lastChance = index;
    // A space may hang over the edge, as it is trimmed later. With advances of 1 and a width of 5,
    // "abc def" overflows at "e" and breaks before "d".
    if (width > 0 && used > width + kTolerance && text[index] != U' ') {
      return lastChance > begin ? lastChance : index;
    }
  }
  return index;
}

}  // namespace

std::vector<LineSpan> BreakLines(std::u32string_view text, std::span<const double> advances,
                                 double width) {
  std::vector<LineSpan> lines;
  // The <= gives empty text its one line, and text that ends in a line feed an empty last line.
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = FindLineEnd(text, advances, width, begin);
    const bool wrapped = end < text.size() && text[end] != U'\n';
    std::size_t inkEnd = end;
    while (width > 0 && inkEnd > begin && text[inkEnd - 1] == U' ') --inkEnd;
    lines.push_back({begin, inkEnd});
    begin = wrapped ? end : end + 1;
  }
  return lines;
}

}  // namespace engine
