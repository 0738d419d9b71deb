/*
 * Works out the red points by holding the rows of the game tables against what the player owns and
 * can pay for. The checks build on each other: one for a single id, then wider ones that ask
 * whether any row passes it. Nothing is stored, so each call reflects the state of g_User at that
 * moment, and g_User must exist by then.
 */
#include "client/player/CheckUtils.h"

#include <algorithm>

#include "client/app/Services.h"
#include "client/player/UserDataManager.h"
#include "rules/GameTables.h"

namespace qz {
namespace {

using client::g_User;

// The entries are key and value pairs; the test sees only the value. An empty table gives false.
template <class Table, class Test>
bool AnyRow(const Table& table, Test passes) {
  return std::ranges::any_of(table, [&passes](const auto& entry) { return passes(entry.second); });
}

// A null record means not owned, and then the unlock cost decides. Otherwise the cost is looked up
// by the star the record has now, so at star 2 it is the entry for 2. At kMaxStar, or without an
// entry, the answer is false.
template <class Record>
bool CanAffordNextStep(const Record* owned, const ItemCost& unlockCost,
                       const std::vector<ItemCost>& starCosts) {
  if (!owned) return g_User->CanAfford(unlockCost);
  const ItemCost* cost = FindStarCost(starCosts, owned->star);
  return owned->star < kMaxStar && cost && g_User->CanAfford(*cost);
}

}  // namespace

bool CheckUpSkillHighlight(int skillId) {
  const HeroSkillInfo* skill = Tables().skills.GetHeroSkillInfo(skillId);
  // The id is that of a table row, hence FindSkill and not GetSkillData, which goes by record id.
  return skill &&
         CanAffordNextStep(g_User->FindSkill(skillId), skill->unlock_cost, skill->star_cost);
}

bool CheckUpSkillTypeHighlight(HeroSkillType type) {
  return AnyRow(Tables().skills.GetHeroSkillInfo(), [type](const HeroSkillInfo& skill) {
    return skill.type == type && CheckUpSkillHighlight(skill.id);
  });
}

bool CheckUpSkillClassHighlight() {
  return AnyRow(Tables().skills.GetHeroSkillInfo(),
                [](const HeroSkillInfo& skill) { return CheckUpSkillHighlight(skill.id); });
}

bool CheckUpHeroHighlight(int heroId) {
  const ActorInfo* hero = Tables().actors.GetHeroInfo(heroId);
  return hero && CanAffordNextStep(g_User->FindHero(heroId), hero->unlock, hero->star_cost);
}

bool CheckUpHeroClassHighlight() {
  return AnyRow(Tables().actors.GetHeroInfo(),
                [](const ActorInfo& hero) { return CheckUpHeroHighlight(hero.id); });
}

bool CheckUpHeroAndSkillHighlight() {
  return CheckUpHeroClassHighlight() || CheckUpSkillClassHighlight();
}

bool CheckUpRoleLowlight(int unitId) {
  const SoldierStrongInfo* unit = Tables().strong.GetSoldierStrongInfo(unitId);
  // The unit in next_unlock is the one that must be owned already. If the row of unit 7 names 6
  // there, owning 6 but not 7 gives true.
  return unit && !g_User->OwnsUnit(unitId) && g_User->OwnsUnit(unit->next_unlock);
}

bool CheckUpRoleHighlight(int unitId) {
  // This must come first: it is false for a unit without a row, which is why the row can be
  // dereferenced below without a test.
  return CheckUpRoleLowlight(unitId) &&
         std::ranges::any_of(Tables().strong.GetSoldierStrongInfo(unitId)->unlock,
                             [](const ItemAmount& price) { return g_User->CanAfford(price); });
}

std::optional<int> CheckUpRaceHighlight(int raceId) {
  const RaceInfo* race = Tables().actors.GetRaceInfo(raceId);
  if (!race) return std::nullopt;
  // Slots count from 1 but the array from 0, so slot 1 reads soldier[0].
  for (int slot = 1; slot <= kUnitSlots; ++slot) {
    if (CheckUpRoleHighlight(race->soldier[slot - 1])) return slot;
  }
  return std::nullopt;
}

bool CheckUpUnitHighlight() {
  return AnyRow(Tables().actors.GetRaceInfos(),
                [](const RaceInfo& race) { return CheckUpRaceHighlight(race.id).has_value(); });
}

bool CheckUpAchieveHighlight() {
  return AnyRow(g_User->GetAchievements(), [](const client::AchievementData& achievement) {
    return achievement.receive == AchieveState::Completed;
  });
}

bool CheckUpTaskHighlight() {
  return AnyRow(g_User->GetTaskData(),
                [](const client::TaskData& task) { return task.receive == TaskState::Receiveing; });
}

bool CheckUpMainMenuHeadHighlight() { return CheckUpAchieveHighlight() || CheckUpHeadHighlight(); }

}  // namespace qz
