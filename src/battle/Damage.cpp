#include "battle/Damage.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"
#include "battle/actor/Career.h"

namespace battle {
namespace {

using qz::Property;

constexpr double kHalvingDefense = 15;
constexpr double kCriticalFactor = 2;
constexpr int kCertain = 100;

// By attacker, then target: Saber beats Archer, Archer beats Caster, Caster beats Saber.
constexpr ByCareer<ByCareer<double>> kAdvantage{{{1, 1.5, 0.5}, {0.5, 1, 1.5}, {1.5, 0.5, 1}}};
constexpr ByCareer<Property> kTenacityTo{Property::TenacityToSaber, Property::TenacityToArcher,
                                         Property::TenacityToCaster};

double FactorOf(const Actor& actor, Property percentage) {
  return 1 + actor.GetProperty(percentage) / 100;
}

double DamageTakenFactor(const ActorParams& params, const Actor& target) {
  const auto attacker = CareerIndex(params.career);
  const auto defender = CareerIndex(target.GetCareerType());
  double factor = FactorOf(target, Property::Tenacity);
  if (attacker) factor *= FactorOf(target, kTenacityTo[*attacker]);
  if (defender) {
    const double advantage = attacker ? kAdvantage[*attacker][*defender] : 1;
    factor *= advantage * params.buster[*defender];
  }
  return factor;
}

bool RollHit(const ActorParams& params, const Actor& target) {
  const double chance = params.hit - target.GetDodgeRate(params.career);
  return chance >= kCertain || target.GetBattle().random(kCertain) <= chance;
}

}  // namespace

ActorParams CreateActorParams(const Actor& actor) {
  return {
      .world = actor.GetWorldType(),
      .atk = actor.GetAttackValue(),
      .hit = actor.GetHitRate(),
      .crit = actor.GetCritRate(),
      .type = actor.GetType(),
      .career = actor.GetCareerType(),
      .group = actor.GetGroupType(),
      .tag = actor.GetTag(),
      .playerId = actor.GetBelongPlayerId(),
      .pos = actor.GetPosition(),
      .buster = {FactorOf(actor, Property::SharpToSaber), FactorOf(actor, Property::SharpToArcher),
                 FactorOf(actor, Property::SharpToCaster)},
  };
}

double AttackFormula(const ActorParams& params, const Actor& target, double ratio, double fixed) {
  const double defense = target.GetDefense();
  const double base = params.atk * (1 - defense / (kHalvingDefense + defense)) * ratio / 100;
  return base * DamageTakenFactor(params, target) + fixed;
}

bool HurtEnemy(const ActorParams& params, ActorBase* target, double ratio, double fixed,
               bool mustHit) {
  Actor* victim = target ? target->AsActor() : nullptr;
  if (!victim || victim->IsDead()) return false;

  GameDataManager& battle = victim->GetBattle();
  if (!mustHit && !RollHit(params, *victim)) {
    battle.observer().OnBattleWord(*victim, "miss");
    return false;
  }
  const double damage = AttackFormula(params, *victim, ratio, fixed);
  const bool isCritical = params.crit != 0 && battle.random(kCertain) <= params.crit;
  victim->ChangeHp(isCritical ? -damage * kCriticalFactor : -damage, false, params.tag,
                   params.playerId);
  if (isCritical) battle.observer().OnBattleWord(*victim, "crit");
  return true;
}

}  // namespace battle
