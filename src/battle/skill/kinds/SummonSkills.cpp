/*
 * Summon::OnWork calls the virtual SummonUnits, which creates the units and hands each to Place;
 * SummonShadow replaces only that step, building its units from a changed copy of the caster's
 * data. BandageTwine works on its own: IsTriggered rules out targets by rank, OnWork kills the
 * enemy, and RaiseMonsters fills the spot. Creating a unit may yield nothing, which is checked
 * before it is placed.
 */
#include "battle/skill/kinds/SummonSkills.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/buff/BuffManager.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/EffectManager.h"
#include "battle/math/Heading.h"
#include "battle/skill/CustomData.h"
#include "battle/skill/Summoning.h"
#include "rules/GameTables.h"

namespace battle {
namespace {

constexpr int kSummonSound = 312;
constexpr double kSummonRadius = 50;
constexpr double kSummonAngleStep = 120;

constexpr double kShadowRatio = 0.5;
constexpr Color kShadowColor{0, 0, 0};

constexpr int kTwineSound = 316;
constexpr int kDefaultRaisedMonster = 6010;
constexpr double kRaiseRadius = 30;
constexpr double kStraightDown = -90;
constexpr double kFatalBlow = -999999;

}  // namespace

void Summon::OnWork() {
  SummonUnits();
  PlaySound(kSummonSound);
}

void Summon::SummonUnits() {
  const CustomData data(pData_.custom_data, ';');
  const SummonTerms terms = SummonTerms::Read(data);
  const qz::Point point = GetSkillPos();
  int place = 0;
  for (const int id : data.Ids(1)) {
    // Three places 120 degrees apart; a fourth id lands on the first again. The place advances
    // even for an id without a row, so its gap stays open.
    qz::Point offset = FromPolar(kSummonRadius, place++ * kSummonAngleStep);
    offset.x *= qz::ToInt(worldType_);
    const qz::ActorInfo* row = battle_.tables().actors.GetMonsterInfo(id);
    Actor* unit = row ? CreateSummon(pActor_, terms.Apply(*row, pActor_.GetData())) : nullptr;
    if (unit) Place(*unit, point + offset);
  }
}

// A monster's summons march on with it; a defender's hold their ground.
void Summon::Place(Actor& unit, qz::Point position) const {
  const bool marches = pActor_.GetGroupType() == qz::GroupType::Enemy;
  PlaceSummon(unit, position, marches ? pActor_.GetFinalTargetPos() : position,
              EffectId::kSummonFlash);
}

void SummonShadow::SummonUnits() {
  const CustomData data(pData_.custom_data, ';');
  const SummonTerms terms = SummonTerms::Read(data, kShadowRatio);
  // A copy, so scaling it leaves the caster alone: 1000 HP at a ratio of 0.5 makes a shadow of
  // 500.
  qz::ActorInfo shadow = pActor_.GetData();
  shadow.skill = FilterSkill(shadow.skill);
  shadow.property[qz::Property::HP] *= terms.hpRatio;
  shadow.property[qz::Property::Atk] *= terms.atkRatio;
  shadow.life = terms.life;

  for (int left = data.Integer(1, 1); left > 0; --left) {
    Actor* unit = CreateSummon(pActor_, shadow);
    // One failure ends the whole batch, whereas Summon goes on to its next id.
    if (!unit) return;
    unit->SetOriColor(kShadowColor);
    Place(*unit, GetSkillPos());
  }
}

// The first normal attack alone.
std::vector<int> SummonShadow::FilterSkill(const std::vector<int>& skillIds) const {
  // Ids without a row are passed over; with no normal attack among them, the copy gets no skills.
  for (const int id : skillIds) {
    const qz::SkillInfo* row = battle_.tables().skills.GetInfo(id);
    if (row && row->type == qz::SkillType::Normal) return {id};
  }
  return {};
}

bool BandageTwine::IsTriggered() {
  const Actor* enemy = pActor_.GetEnemy();
  if (!IsCDOver() || !enemy) return false;
  const qz::MonsterType rank = enemy->GetData().monster_type;
  return enemy->GetType() != qz::ActorType::Monster ||
         (rank != qz::MonsterType::Essence && rank != qz::MonsterType::Boss);
}

void BandageTwine::OnWork() {
  Actor* victim = pActor_.GetEnemy();
  // Tested at the work event as well, since the enemy may have changed since IsTriggered.
  if (!victim || !victim->IsCanAttacked() || victim->IsHurtless()) return;

  const BuffSource caster = AsSource();
  Buffs().AddBuffs(*victim, HitBuffs(), caster);
  Effects().ShowOnMap(pData_.atk_effect, victim->GetPosition(), &pActor_, victim);
  victim->SetVisible(false);
  // The victim is read again after the blow, so ChangeHp must leave the object in place.
  victim->ChangeHp(kFatalBlow, /*isIndirect=*/true, caster.tag, caster.playerId);
  RaiseMonsters(victim->GetPosition());
  PlaySound(kTwineSound);
}

void BandageTwine::RaiseMonsters(qz::Point center) {
  const CustomData data(pData_.custom_data);
  const int monsterId = data.Integer(1, kDefaultRaisedMonster);
  const int count = data.Integer(2, 1);
  for (int i = 0; i < count; ++i) {
    ActorBase* monster = World().CreateActor(qz::ActorType::Monster, monsterId,
                                             pActor_.GetGroupType(), nullptr, belongPlayerId_);
    if (!monster) return;
    // Divides the circle evenly from -90 degrees: three monsters stand at -90, 30 and 150. 360.0
    // keeps the division from truncating, and a count of 0 never gets here.
    const qz::Point position = center + FromPolar(kRaiseRadius, kStraightDown + i * 360.0 / count);
    PlaceSummon(*monster->AsActor(), position, pActor_.GetFinalTargetPos(), EffectId::kRaiseFlash);
    monster->SetDirType(pActor_.GetDirType());
  }
}

}  // namespace battle
