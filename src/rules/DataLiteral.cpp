/*
 * Reads nested table text by recursive descent and writes it back. ToTable hands the text to a
 * LiteralReader, whose methods consume one shared view from the front; a mismatch comes back as
 * nullopt and fails the whole read. ToString and Write call each other to go down through nested
 * tables.
 */
#include "rules/DataLiteral.h"

#include <fmt/format.h>

#include <algorithm>

#include "rules/Log.h"
#include "rules/Text.h"

namespace qz {
namespace {

constexpr int kMaxDepth = 64;
constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kWordEnd = " \t\r\n,={}[]";

class LiteralReader {
 public:
  explicit LiteralReader(std::string_view text) : rest_(text) {}

  std::optional<DataTable> ReadWhole() {
    auto table = Take('{') ? ReadEntries(1) : std::nullopt;
    SkipSpace();
    // Anything but space after the closing brace fails the whole text.
    return rest_.empty() ? table : std::nullopt;
  }

 private:
  // After the opening brace, up to and including the closing one.
  std::optional<DataTable> ReadEntries(int depth) {
    // Bounds the recursion, and with it the stack: the outermost table has depth 1, so 64 nested
    // tables are read and a 65th fails the text.
    if (depth > kMaxDepth) return std::nullopt;
    DataTable table;
    double position = 0;
    while (!Take('}')) {
      // Only an entry without a bracketed key advances the count: {[5] = 1,7} gives 7 the key 1.
      const std::optional<DataValue> key = Take('[') ? ReadKey(depth) : DataValue(++position);
      const std::optional<DataValue> value = key ? ReadValue(depth) : std::nullopt;
      if (!value) return std::nullopt;
      table.push_back({*key, *value});
      // The last comma is optional. A failed Take has still skipped the spaces, so a closing brace
      // that comes next is at the front.
      if (!Take(',') && !rest_.starts_with('}')) return std::nullopt;
    }
    return table;
  }

  std::optional<DataValue> ReadKey(int depth) {
    const std::optional<DataValue> key = ReadValue(depth);
    return Take(']') && Take('=') ? key : std::nullopt;
  }

  std::optional<DataValue> ReadValue(int depth) {
    if (Take('{')) return ReadEntries(depth + 1);
    if (Take('"')) {
      const std::string text(TakeUntil("\""));
      return Take('"') ? std::optional<DataValue>(text) : std::nullopt;
    }
    const std::string_view word = TakeUntil(kWordEnd);
    // Nil is a filled optional that holds the first alternative; nullopt would mean a failed read.
    if (word == "nil") return DataValue{};
    if (word == "true" || word == "false") return word == "true";
    return ToNumber(word);
  }

  // With only space left the search gives npos, which is cut to the size, as remove_prefix must
  // not go past the end.
  void SkipSpace() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpace), rest_.size())); }

  bool Take(char sign) {
    SkipSpace();
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::string_view TakeUntil(std::string_view ends) {
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(ends));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  // The caller's text must outlive the reader; strings are copied out of it.
  std::string_view rest_;
};

std::string Write(const DataValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
  if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("\"{}\"", *text);
  if (const auto* table = std::get_if<DataTable>(&value)) return ToString(*table);
  return "nil";
}

}  // namespace

std::optional<DataTable> ToTable(std::string_view text) {
  auto table = LiteralReader(text).ReadWhole();
  if (!table) LogWarning("string.toTable wrong table format");
  return table;
}

std::string ToString(const DataTable& table) {
  std::string text = "{";
  for (const auto& [key, value] : table) {
    if (std::holds_alternative<double>(key) || std::holds_alternative<std::string>(key)) {
      text += fmt::format("[{}] = {},", Write(key), Write(value));
    }
  }
  return text + "}";
}

}  // namespace qz
