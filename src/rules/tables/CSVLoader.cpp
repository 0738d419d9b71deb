/*
 * Splits a table's text into rows whose cells are found by column name. The first two lines give
 * the names and types, and all rows of a table share that one column list. An absent or unreadable
 * cell reads as empty or as the caller's default, so a caller that wants to know what was lost has
 * to ask Flaws.
 */
#include "rules/tables/CSVLoader.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "rules/Text.h"

namespace qz {
namespace {

constexpr size_t kHeaderLines = 2;

std::vector<CsvColumn> ReadColumns(std::string_view nameLine, std::string_view typeLine) {
  const auto types = CSVLoader::getValues(typeLine);
  std::vector<CsvColumn> columns;
  for (const std::string_view name : CSVLoader::getValues(nameLine)) {
    const size_t index = columns.size();
    // If the type line is shorter than the name line, the columns left over count as number
    // columns.
    columns.push_back({std::string(name), index < types.size() && types[index] == "char"});
  }
  return columns;
}

}  // namespace

CsvRow::CsvRow(std::shared_ptr<const std::vector<CsvColumn>> columns, std::string_view line,
               int lineNumber)
    : columns_(std::move(columns)), lineNumber_(lineNumber) {
  for (const std::string_view cell : CSVLoader::getValues(line)) cells_.emplace_back(cell);
}

std::string CsvRow::Text(std::string_view column) const {
  const std::string_view cell = Cell(column);
  return std::string(IsTextColumn(column) || ToNumber(cell) ? cell : "");
}

std::optional<double> CsvRow::FindNumber(std::string_view column) const {
  return ToNumber(Cell(column));
}

std::optional<int> CsvRow::FindInt(std::string_view column) const {
  return ToInteger(Cell(column));
}

// Reading through Text means that a number column's cell which ToNumber refuses counts as empty
// here too.
std::vector<int> CsvRow::Ints(std::string_view column) const { return SplitIntegers(Text(column)); }

bool CsvRow::IsTextColumn(std::string_view column) const {
  const auto index = IndexOf(column);
  return index && (*columns_)[*index].isText;
}

std::vector<std::string> CsvRow::Flaws() const {
  std::vector<std::string> flaws;
  // Only surplus cells are a flaw. A row with fewer cells than columns is accepted, and its
  // missing cells read as empty.
  if (cells_.size() > columns_->size()) {
    flaws.push_back(fmt::format("{} cells for {} columns", cells_.size(), columns_->size()));
  }
  for (size_t index = 0; index < std::min(cells_.size(), columns_->size()); ++index) {
    const CsvColumn& column = (*columns_)[index];
    const std::string& cell = cells_[index];
    if (!column.isText && !cell.empty() && !ToNumber(cell)) {
      flaws.push_back(fmt::format("\"{}\" in column {} is not a number", cell, column.name));
    }
  }
  return flaws;
}

std::optional<size_t> CsvRow::IndexOf(std::string_view column) const {
  // The test comes before the decrement, so the unsigned index stops after 0 and does not wrap
  // around.
  for (size_t index = columns_->size(); index-- > 0;) {
    if ((*columns_)[index].name == column) return index;
  }
  return std::nullopt;
}

std::string_view CsvRow::Cell(std::string_view column) const {
  const auto index = IndexOf(column);
  // A short row has no cell for its last columns. The view returned below points into cells_, so
  // it must not outlive the row.
  if (!index || *index >= cells_.size()) return {};
  return cells_[*index];
}

std::vector<std::string_view> CSVLoader::getLines(std::string_view text) {
  auto lines = Split(text, '\n');
  // A closing newline leaves an empty last piece: "a\nb\n" splits into three, of which two are
  // kept. Empty lines further up stay and become rows, which keeps the line numbers true.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string_view> CSVLoader::getValues(std::string_view line) {
  return Split(line, ',');
}

std::vector<CsvRow> CSVLoader::Parse(std::string_view text) {
  const auto lines = getLines(text);
  std::vector<CsvRow> rows;
  // Besides ending early for a table without rows, this makes sure that lines[0] and lines[1]
  // exist.
  if (lines.size() <= kHeaderLines) return rows;
  const auto columns =
      std::make_shared<const std::vector<CsvColumn>>(ReadColumns(lines[0], lines[1]));
  for (size_t index = kHeaderLines; index < lines.size(); ++index) {
    rows.emplace_back(columns, lines[index], static_cast<int>(index) + 1);
  }
  return rows;
}

std::vector<CsvRow> CSVLoader::loadCSV(const std::filesystem::path& path) {
  // The text is a temporary that is gone after this statement; the rows survive it because they
  // and their columns hold copies.
  return Parse(ReadWholeFile(path).value_or(""));
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Only a file that cannot be opened gives no value; an empty one gives an empty string.
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace qz
