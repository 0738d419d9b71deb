/*
 * Loads the buff table into a map by id. The values may be fractions and are joined by "|", so
 * "1.5|20" gives 1.5 and 20, while custom_data holds whole numbers joined by "#".
 */
#include "rules/tables/BuffInfoManager.h"

#include "rules/Text.h"
#include "rules/tables/TableSource.h"

namespace qz {
namespace {

BuffInfo ReadBuff(const CsvRow& row) {
  return {.id = row.Int("id"),
          .type = row.Enum<BuffType>("type"),
          .value = SplitNumbers(row.Text("value"), '|'),
          .effect_id = row.Int("effect_id"),
          .time = row.Number("time"),
          .custom_data = row.Ints("custom_data")};
}

}  // namespace

BuffInfoManager::BuffInfoManager(TableSource& source)
    : buffs_(source.ReadTable("buff.csv", ReadBuff)) {}

}  // namespace qz
