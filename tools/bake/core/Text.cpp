/*
 * Trims, splits and parses pieces of source text, with std::invalid_argument for what is not a
 * number.
 */
#include "bake/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bake {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  // A last character exists, since a first one was found.
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further separator the piece runs to the end of the text, and the next start lies
    // beyond it, which ends the loop.
    const auto end = std::min(text.find_first_of(separators, start), text.size());
    const auto piece = Trim(text.substr(start, end - start));
    if (!piece.empty()) pieces.emplace_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::optional<std::pair<std::string, std::string>> Cut(std::string_view text, char separator) {
  const auto at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair{std::string(Trim(text.substr(0, at))), std::string(Trim(text.substr(at + 1)))};
}

double ParseNumber(std::string_view text) {
  // std::from_chars takes a minus sign but no plus.
  const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
  const char* const end = digits.data() + digits.size();
  double number = 0;
  const auto result = std::from_chars(digits.data(), end, number);
  // Stopping before the end rejects "12px". "inf" and "nan" do parse, so they need the test for
  // finite numbers.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
    throw std::invalid_argument(fmt::format("'{}' is not a number", text));
  }
  return number;
}

std::vector<double> ParseNumbers(std::string_view text, std::size_t count) {
  std::vector<double> numbers;
  // Split drops empty pieces, so "1, 2" and "1 2" both give two numbers.
  for (const auto& piece : Split(text, ", \t\n")) numbers.push_back(ParseNumber(piece));
  if (numbers.size() != count) {
    throw std::invalid_argument(fmt::format("'{}' is not {} numbers", text, count));
  }
  return numbers;
}

int LineAt(std::string_view text, std::size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace bake
