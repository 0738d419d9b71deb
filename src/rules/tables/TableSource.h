// Where the info managers get their rows from, and where they report the bad ones.
#pragma once

#include <functional>
#include <map>

#include "rules/tables/CSVLoader.h"
#include "rules/tables/TableProblem.h"

namespace qz {

class TableSource {
 public:
  // Gives the text of a file under Config/, such as "hero.csv", or nothing.
  using FileReader = std::function<std::optional<std::string>(const std::string& file)>;

  explicit TableSource(FileReader read) : read_(std::move(read)) {}

  // A missing file is reported, and is empty.
  std::string ReadText(const std::string& file);
  std::vector<CsvRow> ReadRows(const std::string& file);
  // Without the rows that have no number in `keyColumn`, which are reported.
  std::vector<CsvRow> ReadKeyedRows(const std::string& file, std::string_view keyColumn = "id");

  // The rows as `parse` reads them, by key; of two with one key, the later.
  template <typename Parse>
  auto ReadTable(const std::string& file, Parse parse, std::string_view keyColumn = "id") {
    std::map<int, std::invoke_result_t<Parse, const CsvRow&>> table;
    for (const CsvRow& row : ReadKeyedRows(file, keyColumn)) {
      const bool isNew = table.insert_or_assign(row.Int(keyColumn), parse(row)).second;
      if (!isNew) Report(file, row, "repeats the key of an earlier row");
    }
    return table;
  }

  void Report(const std::string& file, const CsvRow& row, std::string message);
  const std::vector<TableProblem>& Problems() const { return problems_; }

 private:
  FileReader read_;
  std::vector<TableProblem> problems_;
};

}  // namespace qz
