// The list of heroes and units that a battle record keeps for each player.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qz {

struct RecordUnit {
  int id = 0;  // a hero below kFirstUnitId
  int num = 0;
  int level = 0;

  bool operator==(const RecordUnit&) const = default;
};

// Reads {"id": "count,level", ...}. Invalid text gives nothing; malformed entries are skipped.
std::map<int, RecordUnit> ParserRecord(std::string_view json);
std::string MakeRecord(const std::map<int, RecordUnit>& units);

}  // namespace qz
