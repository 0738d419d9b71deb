/*
 * Runs the life of one buff: its effect and change on entering, its countdown, and the undoing on
 * leaving. The carrier is looked up by world and tag each time it is needed, so a buff can outlast
 * its actor. Running out merely marks the buff; the manager takes it out and calls OnExit.
 */
#include "battle/buff/BuffBase.h"

#include <fmt/ranges.h>

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/EffectManager.h"
#include "rules/Log.h"
#include "rules/tables/BuffInfoManager.h"

namespace battle {
namespace {

constexpr double kPermanent = -1;

}  // namespace

// The row is kept by reference and must outlive the buff, whereas the tag, world and owner are
// copied from the actor.
BuffBase::BuffBase(Actor& actor, const qz::BuffInfo& info, BuffSource source)
    : battle_(actor.GetBattle()),
      info_(info),
      source_(source),
      iTag_(actor.GetTag()),
      worldType_(actor.GetWorldType()),
      belongPlayerId_(actor.GetBelongPlayerId()),
      fTime_(info.time) {}

void BuffBase::OnEnter() {
  Actor* actor = GetActor();
  if (!actor) return;
  if (info_.effect_id == EffectId::kMapWideBuff) {
    battle_.EffMng().ShowOnMap(info_.effect_id);
  } else if (info_.effect_id != 0) {
    actor->AddBuffEffect(info_.effect_id);
  }
  Apply(*actor);
}

void BuffBase::OnExit() {
  Actor* actor = GetActor();
  if (!actor) return;
  actor->RemoveBuffEffect(info_.effect_id);
  Undo(*actor);
}

void BuffBase::Update(double dt) {
  if (!IsAutoRemove()) return;
  fStartTime_ += dt;
  // ResetTime changes the limit but not the time already counted: 3 seconds in, a new limit of 5
  // leaves 2.
  if (fStartTime_ >= fTime_) SetRemove();
}

int BuffBase::GetID() const { return info_.id; }

qz::BuffType BuffBase::GetType() const { return info_.type; }

double BuffBase::GetValue(int position) const {
  const double* value = qz::AtPosition(info_.value, position);
  return value ? *value : 0;
}

bool BuffBase::IsAutoRemove() const { return fTime_ != kPermanent; }

Actor* BuffBase::FindActor(std::optional<int> tag) const {
  return battle_.ActorMng(worldType_).FindFighter(tag);
}

void BuffBase::DumpInfo() const {
  qz::LogInfo("buff {}: time {}, values {}", GetID(), fTime_, info_.value);
}

void BuffBase::Hash(StateHasher& hasher) const {
  hasher.Add(worldType_, iTag_, GetID(), source_.tag, fTime_, fStartTime_, bRemove_);
}

}  // namespace battle
