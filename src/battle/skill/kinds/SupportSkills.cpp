#include "battle/skill/kinds/SupportSkills.h"

#include "battle/actor/FindFighters.h"
#include "battle/buff/BuffManager.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/EffectManager.h"
#include "rules/Text.h"

namespace battle {
namespace {

constexpr int kCureSound = 212;
constexpr int kImproveMateSound = 518;

// The caster among them, and the dead too, but not the King.
std::vector<Actor*> FindMates(const Actor& caster) {
  return FindFighters(caster.GetManager(), [&](const Actor& actor) {
    return actor.GetRealGroupType() == caster.GetRealGroupType() &&
           actor.GetType() != qz::ActorType::King;
  });
}

}  // namespace

void AngelCure::OnWork() {
  // The whole of custom_data is the count; a fraction heals as many as it exceeds.
  const double cureNum = qz::ToNumber(pData_.custom_data).value_or(1);
  Actor* previous = nullptr;
  int healed = 0;
  for (Actor* wounded : FindWounded()) {
    if (++healed > cureNum) break;
    Cure(previous, *wounded);
    previous = wounded;
  }
  PlaySound(kCureSound);
}

// Only half sorted: whoever is worse off than all before goes to the front, the others to the back.
std::vector<Actor*> AngelCure::FindWounded() const {
  std::vector<Actor*> wounded;
  double worst = 0;
  for (Actor* mate : FindMates(pActor_)) {
    const double missing = mate->GetMaxHp() - mate->GetCurHp();
    if (mate->IsDead() || missing <= 0) continue;
    if (qz::DistanceSquared(mate->GetPosition(), pActor_.GetPosition()) > GetAttackRangeSQ())
      continue;
    wounded.insert(missing > worst ? wounded.begin() : wounded.end(), mate);
    worst = std::max(worst, missing);
  }
  return wounded;
}

void AngelCure::Cure(Actor* from, Actor& to) {
  to.ChangeHp(to.GetMaxHp() * (pData_.damage_ratio / 100) + pData_.basic_damage);
  if (from) Effects().ShowOnMap(EffectId::kHealLink, from->GetPosition(), from, &to);
  Effects().ShowOnActor(EffectId::kHealMark, to);
}

void ImproveSelf::OnWork() {
  Effects().ShowOnActor(pData_.atk_effect, pActor_);
  Buffs().AddBuffs(pActor_, pData_.get_buff_id, {}, /*force=*/true);
}

void ImproveMate::OnWork() {
  Effects().ShowOnActor(pData_.atk_effect, pActor_);
  for (Actor* mate : FindMates(pActor_)) Buffs().AddBuffs(*mate, HitBuffs(), AsSource());
  PlaySound(kImproveMateSound);
}

BlockLong::BlockLong(Actor& actor, const qz::SkillInfo& info) : SkillBase(actor, info) {
  animations_ = qz::Split(pData_.skill_name, ';');
  animations_.resize(2);
}

void BlockLong::OnExecute() {
  if (!animations_[0].empty())
    pActor_.PlayAnimation(animations_[0], /*loop=*/false, animations_[1]);
}

void BlockLong::OnWork() { vBuffs_.Give(pActor_, pData_.get_buff_id); }

}  // namespace battle
