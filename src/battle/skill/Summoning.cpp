/*
 * Provides the shared steps of a summoning: Read takes the terms from the skill's custom data,
 * Apply works them into a monster's row, CreateSummon makes the unit from the result and
 * PlaceSummon brings it onto the map.
 */
#include "battle/skill/Summoning.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/effect/EffectManager.h"
#include "battle/skill/CustomData.h"

namespace battle {
namespace {

constexpr double kDefaultLife = 10;

}  // namespace

SummonTerms SummonTerms::Read(const CustomData& data, double defaultRatio) {
  return {data.Number(2, defaultRatio), data.Number(3, defaultRatio), data.Number(4, kDefaultLife)};
}

qz::ActorInfo SummonTerms::Apply(const qz::ActorInfo& row, const qz::ActorInfo& model) const {
  using qz::Property;
  // Changes go into a copy, so the row passed in stays as it was. With hpRatio 0.5 and a model of
  // 200 hit points the copy gets 100; with hpRatio 0 it keeps the row's own value.
  qz::ActorInfo data = row;
  if (hpRatio != 0) data.property[Property::HP] = model.property[Property::HP] * hpRatio;
  if (atkRatio != 0) data.property[Property::Atk] = model.property[Property::Atk] * atkRatio;
  data.life = life;
  return data;
}

Actor* CreateSummon(const Actor& summoner, qz::ActorInfo data) {
  data.summonerTag = summoner.GetTag();
  ActorBase* unit =
      summoner.GetManager().CreateActor(qz::ActorType::SummonUnit, data.id, summoner.GetGroupType(),
                                        &data, summoner.GetBelongPlayerId());
  // Null if no unit was made or if it is not an Actor, so callers must check.
  return unit ? unit->AsActor() : nullptr;
}

void PlaceSummon(Actor& unit, qz::Point position, qz::Point finalTarget, int flashEffectId) {
  unit.SetPosition(position);
  unit.SetFinalTargetPos(finalTarget);
  unit.AddToMap();
  unit.GetBattle().EffMng().AddSpawnEffect(unit, flashEffectId);
}

}  // namespace battle
