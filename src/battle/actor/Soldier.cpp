/*
 * Evolves a soldier in place: LevelUp looks up the next unit of a branch, then swaps in its data
 * and rebuilds the skills. The id recorded by Init is left alone by LevelUp, so the owner's
 * training is looked up for the unit first built, however often it has evolved.
 */
#include "battle/actor/Soldier.h"

#include "battle/GameDataManager.h"
#include "battle/skill/SkillManager.h"
#include "battle/state/StateManager.h"
#include "rules/GameTables.h"
#include "rules/Log.h"

namespace battle {

void Soldier::Init(qz::ActorInfo data) {
  Troop::Init(std::move(data));
  // Read from the actor, since `data` has been moved from.
  iOriId_ = GetID();
}

std::optional<int> Soldier::GetNextId(int branch) const {
  const int* id = qz::AtPosition(GetData().next_id, branch);
  return id ? std::optional(*id) : std::nullopt;
}

void Soldier::LevelUp(int branch) {
  const auto nextId = GetNextId(branch);
  const qz::StrongInfoManager& units = GetBattle().tables().strong;
  auto next = nextId ? units.GetUnitFinalInfo(*nextId, GetOwnersLevel()) : std::nullopt;
  // Leaves before any cost is counted or data replaced.
  if (!next) return qz::LogDebug("Soldier:LevelUp can't get level up");

  GainLevel(next->cost);
  SetData(std::move(*next));
  PlayAnimation(Clip::kStand);
  InitSkill();
  GetStateManager().OnSkillsRebuilt();
  // Off the map, its skills start when it comes back.
  if (IsInScene()) GetSkillManager().OnEnter();
  ShowLevelUpMark();
}

int Soldier::GetOwnersLevel() const {
  const auto owner = GetBelongPlayerId();
  const BattleUnitData* owned = owner ? GetBattle().players.GetUnitData(*owner, iOriId_) : nullptr;
  // Without an owner, or without the owner's data for this unit, level 1 applies.
  return owned ? owned->level : 1;
}

}  // namespace battle
