// The experience that a battle earns one of the player's units.
#pragma once

#include <map>
#include <vector>

namespace qz {
struct MissionInfo;
}  // namespace qz

namespace client {

struct UnitExpGain {
  bool operator==(const UnitExpGain&) const = default;

  int id = 0;
  int level = 1;  // both before the gain
  int nowExp = 0;
  int change = 0;
};

// Units that are not owned, or are at the level cap, gain nothing.
std::vector<UnitExpGain> GetMissionGains(const qz::MissionInfo& mission);
// From the numbers built, by unit id; the largest gain first.
std::vector<UnitExpGain> GetBattleGains(const std::map<int, int>& unitsBuilt, bool won);

// Raises the player's stored units, but for those that the server has updated meanwhile.
void StoreGains(const std::vector<UnitExpGain>& gains);

}  // namespace client
