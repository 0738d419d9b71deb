/*
 * Handles the King's upgrades, his single revival and his fall. SetCurHp turns the first drop to
 * zero into a revival, and a later one goes on to Actor. OnDead then pauses the battle and fixes
 * the loser, while the state manager hears of the death only through Collapse.
 */
#include "battle/actor/King.h"

#include <algorithm>
#include <cmath>

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/TriggerEvent.h"
#include "battle/state/StateManager.h"
#include "rules/GameTables.h"

namespace battle {

using qz::Property;

bool King::IsUpgradable(Property property) {
  return property == Property::Atk || property == Property::HP || property == Property::Recovery;
}

void King::LevelUp(Property property, int count) {
  const qz::KingLevelInfo* row = GetBattle().tables().actors.GetKingLevelInfo(GetID());
  if (!row || !IsUpgradable(property)) return;

  if (property == Property::HP) {
    RaiseMaxHp(row->hp * count);
  } else {
    AddToBase(property, (property == Property::Atk ? row->attack : row->recovery_hp) * count);
  }
  vLevel_[property] += count;
  GetBattle().observer().OnKingUpdate(*this);
  ShowLevelUpMark();
}

// He keeps his share of hit points, and rounding it down must not kill him.
void King::RaiseMaxHp(double gain) {
  // The share is taken before the maximum grows. If that goes from 200 to 300, a King at 150 has a
  // share of 0.75 and ends at 225. A dead King gains the maximum but no hit points.
  const double share = IsDead() ? 0 : GetCurHp() / GetMaxHp();
  AddToBase(Property::HP, gain);
  if (!IsDead()) SetCurHp(std::max(std::floor(share * GetMaxHp()), 1.0));
}

int King::GetLevel(Property property) const {
  const int* level = qz::FindIn(vLevel_, property);
  return level ? *level : 0;
}

int King::GetMaxLevel() const {
  const GameDataManager& battle = GetBattle();
  // Two players or fewer keep the plain limit; from three on it doubles.
  return battle.constants.KING_MAX_LEVEL * (battle.players.size() > 2 ? 2 : 1);
}

void King::Weaken() {
  SetBase(Property::HP, 1);
  // One is above zero, so this does not use up his revival.
  SetCurHp(1);
}

void King::SetCurHp(double hp) {
  // The size of the blow does not matter: with a maximum of 300, the first value at or below zero
  // leaves him at 150.
  if (hp > 0 || hasRevived_) return Actor::SetCurHp(hp);
  hasRevived_ = true;
  Actor::SetCurHp(GetMaxHp() / 2);
  ShowLevelUpMark();
}

void King::ChangeHp(double amount, bool isIndirect, std::optional<int> tag,
                    std::optional<int> playerId) {
  Actor::ChangeHp(amount, isIndirect, tag, playerId);
  BattleObserver& observer = GetBattle().observer();
  if (amount < 0) observer.OnKingBeHurt(GetWorldType());
  if (GetBattle().room.gameType == qz::GameType::NoNetwork) {
    // Sent for healing as well as for loss, unlike the report of a hurt above.
    observer.OnTrigger({.eType = qz::ConditionType::HomeState, .world = GetWorldType()});
  }
}

void King::OnDead(Actor* /*killer*/, std::optional<int> /*playerId*/) {
  GameDataManager& battle = GetBattle();
  battle.SetPause(true);
  if (battle.outcome.FixLoser(GetWorldType())) battle.observer().OnKingFallen(*this);
}

void King::Collapse() { GetStateManager().OnDead(); }

bool King::HasMenu() const { return GetBattle().room.selfWorld == GetWorldType(); }

void King::Hash(StateHasher& hasher) const {
  Actor::Hash(hasher);
  hasher.Add(hasRevived_);
  // The map is sorted by property, so the order in which upgrades were bought does not affect the
  // hash.
  for (const auto& [property, level] : vLevel_) hasher.Add(property, level);
}

}  // namespace battle
