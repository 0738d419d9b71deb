/*
 * Reads table files through the given reader and collects what is wrong with them in one list
 * instead of throwing, so a caller can read several tables and check the list once. Each reading
 * method builds on the simpler one, so a missing file travels on as empty text.
 */
#include "rules/tables/TableSource.h"

#include <fmt/format.h>

namespace qz {

std::string TableSource::ReadText(const std::string& file) {
  auto text = read_(file);
  if (!text) problems_.push_back({file, 0, "is missing"});
  return std::move(text).value_or("");
}

std::vector<CsvRow> TableSource::ReadRows(const std::string& file) {
  std::vector<CsvRow> rows = CSVLoader::Parse(ReadText(file));
  for (const CsvRow& row : rows) {
    for (std::string& flaw : row.Flaws()) Report(file, row, std::move(flaw));
  }
  return rows;
}

std::vector<CsvRow> TableSource::ReadKeyedRows(const std::string& file,
                                               std::string_view keyColumn) {
  std::vector<CsvRow> keyed;
  for (CsvRow& row : ReadRows(file)) {
    if (row.FindInt(keyColumn)) {
      keyed.push_back(std::move(row));
    } else {
      // The row was not moved from in this branch, so its line number can still be read.
      Report(file, row, fmt::format("has no {}", keyColumn));
    }
  }
  return keyed;
}

void TableSource::Report(const std::string& file, const CsvRow& row, std::string message) {
  problems_.push_back({file, row.LineNumber(), std::move(message)});
}

}  // namespace qz
