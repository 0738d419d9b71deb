/*
 * Loads the daily tasks once, at construction. The language manager is used only then, to look up
 * each target text, and is not kept.
 */
#include "rules/tables/TaskInfoManager.h"

#include "rules/tables/LanguageManager.h"
#include "rules/tables/TableSource.h"

namespace qz {
namespace {

// The numbers 4, 9 give module 4 with data 9; 4, 9, 2 give module 4 with subData 9 and 2, and data
// unset. Fewer than two give no guide, and those after the third are ignored.
std::optional<TaskGuide> ReadGuide(const CsvRow& row) {
  const std::vector<int> numbers = row.Ints("guide");
  if (numbers.size() < 2) return std::nullopt;
  if (numbers.size() == 2) return TaskGuide{.moduleId = numbers[0], .data = numbers[1]};
  return TaskGuide{.moduleId = numbers[0], .subData = {numbers[1], numbers[2]}};
}

TaskInfo ReadTask(const CsvRow& row, const LanguageManager& texts) {
  return {.id = row.Int("id"),
          .target_text = texts.getBy(row.Text("target_text")),
          .award = ParseItemPairs(row.Text("award")),
          .target = Goal::Parse(row.Text("target")),
          .image = row.Text("image"),
          .guide = ReadGuide(row)};
}

}  // namespace

TaskInfoManager::TaskInfoManager(TableSource& source, const LanguageManager& texts)
    : tasks_(
          source.ReadTable("task.csv", [&](const CsvRow& row) { return ReadTask(row, texts); })) {}

}  // namespace qz
