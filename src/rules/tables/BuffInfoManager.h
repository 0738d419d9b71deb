// The buff table.
#pragma once

#include <map>
#include <vector>

#include "rules/Lookup.h"
#include "rules/enums/SkillEnums.h"

namespace qz {

class TableSource;

struct BuffInfo {
  int id = 0;
  BuffType type{};
  std::vector<double> value;  // each kind of buff reads its own
  int effect_id = 0;          // shown while it lasts; 0 is none
  double time = 0;            // seconds; -1 lasts until it is removed
  std::vector<int> custom_data;
};

class BuffInfoManager {
 public:
  explicit BuffInfoManager(TableSource& source);

  // Null for an unknown id.
  const BuffInfo* GetInfo(int id) const { return FindIn(buffs_, id); }
  const std::map<int, BuffInfo>& GetInfos() const { return buffs_; }

 private:
  std::map<int, BuffInfo> buffs_;
};

}  // namespace qz
