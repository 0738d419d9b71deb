/*
 * Turns a type and an id into a finished actor: MakeActor picks the class and the row, and Make
 * builds the object and hands the data to its Init. Rows are copied first, so what is changed for
 * one actor does not reach the tables. The caller owns the result.
 */
#include "battle/actor/ActorFactory.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Hero.h"
#include "battle/actor/HeroAltar.h"
#include "battle/actor/King.h"
#include "battle/actor/Monster.h"
#include "battle/actor/Patrol.h"
#include "battle/actor/SummonUnit.h"
#include "rules/GameTables.h"

namespace battle {
namespace {

using Data = std::optional<qz::ActorInfo>;

Data CopyOf(const qz::ActorInfo* row) { return row ? Data(*row) : std::nullopt; }

template <typename Kind>
std::unique_ptr<ActorBase> Make(const ActorIdentity& identity, Data data) {
  // A missing row ends here, before anything is constructed.
  if (!data) return nullptr;
  auto actor = std::make_unique<Kind>(identity);
  actor->Init(std::move(*data));
  return actor;
}

// The skills of the map skins come before his own, the last one first.
Data KingData(const ActorIdentity& identity, int id) {
  Data data = CopyOf(identity.battle.tables().actors.GetKingInfo(id));
  const std::vector<int>& extra = identity.battle.players.GetKingSkills(identity.world);
  // Reverse iterators turn the order round: extra skills 7, 8 before his own 1, 2 give 8, 7, 1, 2.
  if (data) data->skill.insert(data->skill.begin(), extra.rbegin(), extra.rend());
  return data;
}

}  // namespace

std::unique_ptr<ActorBase> MakeActor(ActorIdentity identity, int id, const qz::ActorInfo* info) {
  const qz::GameTables& tables = identity.battle.tables();
  switch (identity.type) {
    case qz::ActorType::King:
      // A fixed tag lets the manager find the king without a search.
      identity.tag = King::kTag;
      return Make<King>(identity, KingData(identity, id));
    case qz::ActorType::HeroAltar:
      // An altar needs no row, so its id goes unused.
      return std::make_unique<HeroAltar>(identity);
    case qz::ActorType::Hero:
      return Make<Hero>(identity, CopyOf(info ? info : tables.actors.GetHeroInfo(id)));
    case qz::ActorType::Soldier: {
      Data data = info ? CopyOf(info) : tables.strong.GetUnitFinalInfo(id);
      // The id alone decides the class; both keep the type Soldier.
      return Patrol::IsPatrolId(id) ? Make<Patrol>(identity, std::move(data))
                                    : Make<Soldier>(identity, std::move(data));
    }
    case qz::ActorType::Monster:
      return Make<Monster>(identity, CopyOf(tables.actors.GetMonsterInfo(id)));
    case qz::ActorType::SummonUnit:
      // Changed before construction, because an actor's type is const.
      if (SummonUnit::IsTowerId(id)) identity.type = qz::ActorType::Tower;
      return Make<SummonUnit>(identity, CopyOf(info ? info : tables.actors.GetMonsterInfo(id)));
    case qz::ActorType::Tower:
      break;
  }
  return nullptr;
}

}  // namespace battle
