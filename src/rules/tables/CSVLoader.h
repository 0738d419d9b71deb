// Reads a table file: column names, column types, then a row a line. Nothing is quoted or trimmed.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

struct CsvColumn {
  std::string name;
  bool isText = false;  // its type is "char"; any other holds numbers
};

class CsvRow {
 public:
  CsvRow(std::shared_ptr<const std::vector<CsvColumn>> columns, std::string_view line,
         int lineNumber);

  // Empty for an absent cell, and for a number column's cell that is not a number.
  std::string Text(std::string_view column) const;
  std::optional<double> FindNumber(std::string_view column) const;
  std::optional<int> FindInt(std::string_view column) const;

  double Number(std::string_view column, double absent = 0) const {
    return FindNumber(column).value_or(absent);
  }
  int Int(std::string_view column, int absent = 0) const {
    return FindInt(column).value_or(absent);
  }
  template <typename Kind>
  Kind Enum(std::string_view column, Kind absent = {}) const {
    return static_cast<Kind>(Int(column, static_cast<int>(absent)));
  }
  // Numbers joined by "#".
  std::vector<int> Ints(std::string_view column) const;

  bool IsTextColumn(std::string_view column) const;
  // The line of its file, from 1.
  int LineNumber() const { return lineNumber_; }
  // What was written in the line but cannot be read: surplus cells, text in number columns.
  std::vector<std::string> Flaws() const;

 private:
  // Of two columns with one name, the later.
  std::optional<size_t> IndexOf(std::string_view column) const;
  std::string_view Cell(std::string_view column) const;

  std::shared_ptr<const std::vector<CsvColumn>> columns_;
  std::vector<std::string> cells_;
  int lineNumber_;
};

namespace CSVLoader {

// One final empty line is dropped.
std::vector<std::string_view> getLines(std::string_view text);
std::vector<std::string_view> getValues(std::string_view line);

std::vector<CsvRow> Parse(std::string_view text);
// A missing file has no rows.
std::vector<CsvRow> loadCSV(const std::filesystem::path& path);

}  // namespace CSVLoader

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace qz
