/*
 * Sorts the levels from the highest down, so that the first entry is the active one, and reports
 * which buffs to swap when that entry changes.
 */
#include "battle/buff/Halo.h"

#include "battle/StateHasher.h"

namespace battle {

Halo::Change Halo::AddHolder(int level, std::vector<int> buffIds) {
  Change change;
  // Worked out before the insertion, while the first entry is still the old one: level 3 over
  // level 2 takes back the buffs of 2.
  if (levels_.empty() || level > levels_.begin()->first) change = {GetBuffIds(), buffIds};
  // A level already present keeps its first ids and counts one more.
  ++levels_.try_emplace(level, HaloEntry{0, std::move(buffIds)}).first->second.count;
  return change;
}

Halo::Change Halo::RemoveHolder(int level) {
  const auto entry = levels_.find(level);
  if (entry == levels_.end() || --entry->second.count > 0) return {};
  const bool wasActive = entry == levels_.begin();
  std::vector<int> buffIds = std::move(entry->second.buffIds);
  levels_.erase(entry);
  return wasActive ? Change{std::move(buffIds), GetBuffIds()} : Change{};
}

std::vector<int> Halo::GetBuffIds() const {
  return levels_.empty() ? std::vector<int>{} : levels_.begin()->second.buffIds;
}

void Halo::Hash(StateHasher& hasher) const {
  for (const auto& [level, entry] : levels_) hasher.Add(level, entry.count);
}

}  // namespace battle
