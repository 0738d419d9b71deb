/*
 * Notes what each unit is to gain together with its level and experience at that moment, and later
 * adds the gains to the player's data. The noted values serve as a check when the gains are
 * stored.
 */
#include "client/battle/result/UnitExpGain.h"

#include <algorithm>

#include "client/app/Services.h"
#include "client/player/UserDataManager.h"
#include "rules/Growth.h"
#include "rules/tables/MissionInfo.h"

namespace client {
namespace {

void AddGain(std::vector<UnitExpGain>& gains, int unitId, int change) {
  const UnitData* unit = g_User->GetUnitData(unitId);
  if (!unit || unit->level >= qz::Rules().ROLE_MAX_LEVEL) return;
  gains.push_back({unitId, unit->level, unit->exp, change});
}

}  // namespace

std::vector<UnitExpGain> GetMissionGains(const qz::MissionInfo& mission) {
  std::vector<UnitExpGain> gains;
  for (const int unitId : mission.units) AddGain(gains, unitId, mission.exp);
  return gains;
}

std::vector<UnitExpGain> GetBattleGains(const std::map<int, int>& unitsBuilt, bool won) {
  std::vector<UnitExpGain> gains;
  for (const auto& [unitId, count] : unitsBuilt) {
    AddGain(gains, unitId, qz::GetBattleExp(count, won));
  }
  // The sort is stable, so units with equal gains keep the map's order, by ascending id.
  std::ranges::stable_sort(gains, std::greater(), &UnitExpGain::change);
  return gains;
}

void StoreGains(const std::vector<UnitExpGain>& gains) {
  for (const UnitExpGain& gain : gains) {
    const UnitData* unit = g_User->GetUnitData(gain.id);
    // A unit noted at level 3 with 40 experience is raised only while it still stands there. If an
    // update has already brought it to 60, adding the change would count the battle twice.
    if (unit && unit->level == gain.level && unit->exp == gain.nowExp) {
      g_User->UpgradeUnit(gain.id, gain.change);
    }
  }
}

}  // namespace client
