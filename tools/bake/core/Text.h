// Small text helpers for the source formats.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

inline constexpr std::string_view kSpaces = " \t\r\n";

std::string_view Trim(std::string_view text);

// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators = kSpaces);

// The trimmed texts before and after the first separator, when there is one.
std::optional<std::pair<std::string, std::string>> Cut(std::string_view text, char separator);

// These throw std::invalid_argument, to be blamed on a file by the caller.
double ParseNumber(std::string_view text);
std::vector<double> ParseNumbers(std::string_view text, std::size_t count);

// The line, from 1, on which the byte at `offset` stands.
int LineAt(std::string_view text, std::size_t offset);

}  // namespace bake
