/*
 * Cuts strings into pieces, reads numbers out of them, and measures and edits UTF-8 text byte by
 * byte. Both list readers share one template, which cuts with Split and converts each piece with
 * ToNumber or ToInteger. ToInteger builds on ToNumber in turn, so a change to what counts as a
 * number reaches them all. Nothing is kept between calls.
 */
#include "rules/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace qz {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  // Without this exit npos would go to substr as a start and throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <typename Number>
std::vector<Number> ConvertPieces(std::string_view text, char separator,
                                  std::optional<Number> (*convert)(std::string_view)) {
  std::vector<Number> numbers;
  for (const std::string_view piece : Split(text, separator)) {
    if (const auto number = convert(piece)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest is a piece even when empty: "1#" gives "1" and "", and an empty text gives one empty
  // piece.
  pieces.push_back(text);
  return pieces;
}

std::optional<double> ToNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  double number = 0;
  const auto result = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character it cannot use, so "12a" fails the test for the end. It
  // also reads "inf" and "nan", which isfinite turns away.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> ToInteger(std::string_view text) {
  const auto number = ToNumber(text);
  // Checked before the cast, which is undefined for a value out of range. The cast cuts toward
  // zero: "-2.7" gives -2.
  if (!number || std::abs(*number) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*number);
}

std::vector<double> SplitNumbers(std::string_view text, char separator) {
  return ConvertPieces(text, separator, ToNumber);
}

std::vector<int> SplitIntegers(std::string_view text, char separator) {
  return ConvertPieces(text, separator, ToInteger);
}

int CountCharacters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, std::not_fn(IsUtf8Continuation)));
}

bool CheckStringLength(std::string_view text, int limit) {
  const auto isAscii = [](char byte) { return (byte & 0x80) == 0; };
  const int narrow = static_cast<int>(std::ranges::count_if(text, isAscii));
  // For "ab中" there are 3 characters, 2 of them narrow, so the width is 2 + 2 * 1 = 4.
  const int wide = CountCharacters(text) - narrow;
  return narrow + 2 * wide <= limit;
}

void ReplaceAll(std::string& text, std::string_view part, std::string_view value) {
  // An empty part is found at every place, so the loop would never end.
  if (part.empty()) return;
  for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += value.size()) {
    text.replace(at, part.size(), value);
  }
}

std::optional<int> FindLast(std::string_view text, std::string_view part) {
  const std::size_t start = text.rfind(part);
  if (start == std::string_view::npos) return std::nullopt;
  return static_cast<int>(start + part.size());
}

}  // namespace qz
