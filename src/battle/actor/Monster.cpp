/*
 * Scales a monster to the room's difficulty, lets its type decide whether it can be moved or
 * buffed, and turns its death into a reported kill with its gold.
 */
#include "battle/actor/Monster.h"

#include "battle/GameDataManager.h"

namespace battle {

qz::MonsterType Monster::GetMonsterType() const { return GetData().monster_type; }

void Monster::UpdateDataByDiff() {
  for (const qz::Property property : {qz::Property::Atk, qz::Property::HP}) {
    // Works on the present base, so each call scales again: at difficulty 1.5, 100 becomes 150 and
    // then 225.
    SetBase(property, GetBase(property) * GetBattle().room.difficulty);
  }
  SetCurHp(GetMaxHp());
}

// Depends on the order of the enum: a type placed before Essence can be moved.
bool Monster::IsCanBeMoved() const { return GetMonsterType() < qz::MonsterType::Essence; }

bool Monster::IsCanBuffed() const {
  return Actor::IsCanBuffed() && GetMonsterType() != qz::MonsterType::Boss;
}

void Monster::OnDead(Actor* killer, std::optional<int> playerId) {
  Actor::OnDead(killer, playerId);
  // Only monsters created as enemies pay, and zombies do not.
  if (GetRealGroupType() != qz::GroupType::Enemy || IsZombie()) return;

  GameDataManager& battle = GetBattle();
  const double share = battle.gameLimit.contains(qz::GameLimit::HalfGold) ? 0.5 : 1;
  const double gold = GetData().resource * share;
  if (playerId) battle.economy.UpdateKillNum(*playerId);
  battle.observer().OnMonsterKilled(GetWorldType(), gold, playerId);
  battle.reports.AddKill(GetWorldType(), gold, playerId);
}

}  // namespace battle
