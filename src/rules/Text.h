// Cutting and reading the small text formats of tables and messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// Cuts at every separator: k separators give k + 1 pieces, which point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// A finite decimal number, which may have white space around it.
std::optional<double> ToNumber(std::string_view text);
// The same without its fraction; nothing when an int cannot hold it.
std::optional<int> ToInteger(std::string_view text);

// The numbers among the pieces; a piece that is not a number is skipped.
std::vector<double> SplitNumbers(std::string_view text, char separator = '#');
std::vector<int> SplitIntegers(std::string_view text, char separator = '#');

constexpr bool IsUtf8Continuation(char byte) { return (byte & 0xC0) == 0x80; }
// The number of characters in a UTF-8 text.
int CountCharacters(std::string_view text);
// Whether the text is at most `limit` wide, where an ASCII character counts 1 and any other 2.
bool CheckStringLength(std::string_view text, int limit);

// Puts `value` in place of every occurrence of `part`, from left to right. What a replacement
// brings in is not searched again.
void ReplaceAll(std::string& text, std::string_view part, std::string_view value);

// The place, from 1, of the last character of the last occurrence.
std::optional<int> FindLast(std::string_view text, std::string_view part);

}  // namespace qz
