/*
 * Converts a player's record between a JSON object and a map keyed by id, where a value such as
 * "3,2" stands for num 3 and level 2.
 */
#include "rules/BattleRecord.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "rules/Text.h"
#include "rules/UntrustedJson.h"

namespace qz {

std::map<int, RecordUnit> ParserRecord(std::string_view json) {
  std::map<int, RecordUnit> units;
  nlohmann::json record;
  if (!ParseUntrustedJson(json, record) || !record.is_object()) return units;
  for (const auto& [key, value] : record.items()) {
    const auto id = ToInteger(key);
    if (!id || !value.is_string()) continue;
    const std::vector<int> numbers = SplitIntegers(value.get_ref<const std::string&>(), ',');
    // Numbers past the second are ignored, and a later key that reads as the same id replaces the
    // earlier entry.
    if (numbers.size() >= 2) units[*id] = {*id, numbers[0], numbers[1]};
  }
  return units;
}

std::string MakeRecord(const std::map<int, RecordUnit>& units) {
  auto record = nlohmann::json::object();
  for (const auto& [id, unit] : units) {
    record[std::to_string(id)] = fmt::format("{},{}", unit.num, unit.level);
  }
  return record.dump();
}

}  // namespace qz
