/*
 * Carries an effect through one use: AddTo puts it in the scene, where onEnter starts the timeline
 * and the members; Update advances removal, timeline, fade and members; LeaveScene ends it through
 * onExit. What belongs to one use sits in run_ and look_, which Reset replaces, while the
 * attributes are kept and reset in place. Actors and other effects are held by tag or handle and
 * looked up when needed, so a lookup can come back null.
 */
#include "battle/effect/EffectBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/BattleObserver.h"
#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/effect/EffectManager.h"
#include "battle/effect/attribute/AttributeBase.h"

namespace battle {

using Kind = EffectParent::Kind;

EffectBase::EffectBase(GameDataManager& battle, const EffectInfo& info)
    : look_{.scale = info.scale}, battle_(battle), info_(info) {}

EffectBase::~EffectBase() = default;

EffectHandle EffectBase::GetHandle() const { return {battle_.EffMng(), serial_}; }

void EffectBase::AddToMap() {
  switch (info_.zType) {
    case ZType::Bottom:
      return AddTo({Kind::BottomLayer}, look_.zOrder);
    case ZType::Y:
      SortByHeight();
      return AddTo({Kind::Map}, look_.zOrder);
    default:
      return AddTo({Kind::TopLayer}, look_.zOrder);
  }
}

void EffectBase::AddToActor(const ActorBase& actor, std::optional<int> zOrder) {
  SetPosition(actor.FindBonePos(GetBone()));
  AddTo({Kind::Actor, actor.GetWorldType(), actor.GetTag()}, zOrder.value_or(look_.zOrder));
}

void EffectBase::AddTo(const EffectParent& parent, int zOrder) {
  run_.parent = parent;
  run_.bIsInScene = true;
  look_.zOrder = zOrder;
  onEnter();
}

// Adds up the positions along the chain of parent effects. A parent that is gone counts as the
// origin, which leaves the effect's own position.
qz::Point EffectBase::GetMapPosition() const {
  const EffectParent& parent = run_.parent;
  qz::Point origin;
  if (parent.kind == Kind::Actor) {
    const ActorBase* actor = battle_.ActorMng(parent.world).FindActorByTag(parent.actorTag);
    if (actor) origin = actor->GetPosition();
  } else if (parent.kind == Kind::Effect) {
    const EffectBase* effect = battle_.EffMng().Find(parent.effect);
    if (effect) origin = effect->GetMapPosition();
  }
  return origin + GetPosition();
}

qz::Rect EffectBase::GetBoundingBox() const {
  const qz::Size size = GetContentSize();
  const qz::Point anchor = info_.anchor.value_or(qz::Point{0.5, 0.5});
  const double width = size.width * look_.scale.x;
  const double height = size.height * look_.scale.y;
  const double left = look_.position.x - anchor.x * width;
  const double bottom = look_.position.y - anchor.y * height;
  // A negative scale mirrors the content and makes width negative: 100 wide at scale -1, centred
  // on x 200, gives left 250, and the box runs from 150 to 250.
  return {std::min(left, left + width), std::min(bottom, bottom + height), std::abs(width),
          std::abs(height)};
}

void EffectBase::SortByHeight() {
  // The lower on the map, the higher the order: on a map 1000 high, y 300 gives 700 and y 600
  // gives 400.
  look_.zOrder = static_cast<int>(battle_.gameMap.GetPiexlSize().height - GetPosition().y);
}

void EffectBase::Stretch(double azimuth, double, double) { setRotation(azimuth); }

void EffectBase::PlayAnimation(EffectClip clip) {
  // The count rises with each call, so that starting the same clip again still changes the look.
  clip.plays = look_.clip.plays + 1;
  look_.clip = clip;
}

void EffectBase::Fade(double from, double to, double seconds) {
  look_.opacity = from;
  run_.fading = Fading{from, to, seconds};
}

void EffectBase::PlaySound(int soundId, bool loop) {
  if (loop) return pLoopSoundHandler_.Start(battle_, soundId, GetMapPosition());
  battle_.observer().OnSound(soundId, GetMapPosition());
}

void EffectBase::StopSound() { pLoopSoundHandler_.Stop(battle_); }

void EffectBase::SetSelfActor(ActorBase* actor) {
  if (!actor) return;
  run_.worldType = actor->GetWorldType();
  run_.iSelfActorTag = actor->GetTag();
  if (Actor* fighter = actor->AsActor()) run_.pActorParams = fighter->GetAttackParam();
}

void EffectBase::SetTargetActor(const ActorBase* actor) {
  if (!actor) return;
  run_.worldType = actor->GetWorldType();
  // Both tags are looked up in the one worldType, which the later call of SetSelfActor or
  // SetTargetActor decides.
  run_.iTargetActorTag = actor->GetTag();
}

ActorBase* EffectBase::FindActor(std::optional<int> tag) const {
  return run_.worldType && tag ? battle_.ActorMng(*run_.worldType).FindActorByTag(*tag) : nullptr;
}

std::optional<qz::WorldType> EffectBase::GetWorldType() const {
  return run_.pActorParams ? run_.pActorParams->world : run_.worldType;
}

qz::Point EffectBase::UpdateTargetPos() {
  const ActorBase* target = GetTargetActor();
  // A target that dies leaves the point where it was last seen alive; a dead one is read only if
  // no point is known yet. Without a target the effect's own position is taken and kept.
  if (target && (!run_.targetActorPos || !target->IsDead())) {
    run_.targetActorPos = target->GetBeHitPos();
  }
  if (!run_.targetActorPos) run_.targetActorPos = GetPosition();
  return *run_.targetActorPos;
}

void EffectBase::AddAttribute(std::unique_ptr<AttributeBase> attribute) {
  vAttributes_.push_back(std::move(attribute));
}

void EffectBase::RemoveAttribute(const AttributeBase& attribute) {
  std::erase_if(vAttributes_, [&](const auto& held) { return held.get() == &attribute; });
}

void EffectBase::ClearAllAttribute() { vAttributes_.clear(); }

AttributeBase* EffectBase::GetAttributeByType(qz::AttributeType type,
                                              std::optional<int> tag) const {
  for (const auto& attribute : vAttributes_) {
    if (attribute->GetType() == type && (!tag || attribute->GetTag() == *tag)) {
      return attribute.get();
    }
  }
  return nullptr;
}

void EffectBase::RemoveAttributeByType(qz::AttributeType type) {
  if (AttributeBase* attribute = GetAttributeByType(type)) attribute->SetRemove(true);
}

void EffectBase::SetDelayRemove(double seconds) {
  if (seconds <= 0) return SetRemove();
  run_.iDelayRemoveTime = seconds;
}

void EffectBase::onEnter() {
  UpdateTargetPos();
  run_.bIsEntered = true;
  // Starts the attributes in list order, up to the first that holds back the next; RunTimeline
  // activates the others when it reaches them.
  for (const auto& attribute : vAttributes_) {
    attribute->Active();
    if (!attribute->IsExecuteNextAttribute()) break;
  }
  AddMembers();
}

void EffectBase::onExit() {
  // The callback is taken out before it is called, so it cannot run a second time.
  if (const auto callback = std::exchange(run_.endCallback, nullptr)) callback();
  RemoveMembers();
}

void EffectBase::Update(double dt) {
  CountDownRemoval(dt);
  if (IsRemove()) return;

  // Only movement made by the timeline is measured. A SetPosition between updates neither changes
  // the direction nor carries the members along.
  const qz::Point before = GetPosition();
  const bool over = RunTimeline(dt);
  AdvanceFade(dt);
  if (over) {
    run_.bAllAttrOver = true;
    if (IsAutoRemove()) return SetRemove();
  }
  const qz::Point moved = GetPosition() - before;
  // An effect that stands still keeps the direction of its last movement.
  if (moved != qz::Point{}) run_.direction = moved;
  if (info_.zType == ZType::Y) SortByHeight();
  MoveMembers(moved);
}

void EffectBase::Reset() {
  run_ = {};
  look_ = {.scale = info_.scale};
  for (const auto& attribute : vAttributes_) attribute->Reset();
}

void EffectBase::LeaveScene() {
  // The flag is cleared before onExit, so a second call does nothing, and an effect that never
  // entered gets no onExit.
  if (std::exchange(run_.bIsInScene, false)) onExit();
}

// An idle effect must neither be heard nor keep a skill alive.
void EffectBase::EndUse() {
  // Leaving comes first, while the skill is still held for onExit and the end callback. A callback
  // still set afterwards belongs to an effect that was not in the scene, and is dropped uncalled.
  LeaveScene();
  StopSound();
  run_.pSkill.reset();
  run_.endCallback = nullptr;
}

void EffectBase::CountDownRemoval(double dt) {
  std::optional<double>& left = run_.iDelayRemoveTime;
  if (!left) return;
  *left -= dt;
  if (*left > 0) return;
  left.reset();
  SetRemove();
}

void EffectBase::AdvanceFade(double dt) {
  if (!run_.fading) return;
  Fading& fade = *run_.fading;
  fade.elapsed += dt;
  // A fade of 0 seconds goes straight to its end without dividing by zero. From 200 to 0 over 2
  // seconds, 0.5 seconds give a share of 0.25 and an opacity of 150.
  const double share = fade.elapsed < fade.seconds ? fade.elapsed / fade.seconds : 1;
  look_.opacity = fade.from + (fade.to - fade.from) * share;
}

// True when every attribute that the pass reached is over.
bool EffectBase::RunTimeline(double dt) {
  // An effect without attributes is therefore over in its first update.
  bool allOver = true;
  for (const auto& attribute : vAttributes_) {
    if (!attribute->IsActive()) attribute->Active();
    attribute->Update(dt);
    allOver = allOver && attribute->IsOver();
    if (!attribute->IsExecuteNextAttribute()) break;
  }
  return allOver;
}

// All are created before any enters, which fixes the order of their draws.
void EffectBase::AddMembers() {
  for (const EffectMemberInfo& info : info_.members) {
    for (int i = 0; i < info.count; ++i) {
      const EffectBase* member = battle_.EffMng().CreateEffect(info.id);
      if (member) vMembers_.push_back({member->GetHandle(), &info});
    }
  }
  for (const auto& [handle, info] : vMembers_) {
    EffectBase& member = *handle.Get();
    // Members hang from the effect's parent, not from the effect itself, so its position is added
    // here and MoveMembers must pass on later movement.
    member.SetPosition(GetPosition() + info->pos);
    member.AddTo(run_.parent, look_.zOrder + info->zorder);
  }
}

void EffectBase::MoveMembers(qz::Point moved) {
  for (const auto& [handle, info] : vMembers_) {
    EffectBase* member = handle.Get();
    if (!member) continue;
    // Shifting by the same amount, instead of setting the position anew, keeps any movement that
    // the member made itself.
    if (!info->noPos) member->SetPosition(member->GetPosition() + moved);
    if (!info->noRotate) member->setRotation(look_.rotation);
  }
}

void EffectBase::RemoveMembers() {
  for (const auto& [handle, info] : std::exchange(vMembers_, {})) {
    EffectBase* member = handle.Get();
    if (!member) continue;
    // Without a delay in the row the member is removed at once. With one it stays for that time,
    // its emitter switched off, so no new particles come out.
    member->SetDelayRemove(info->delayRemove.value_or(0));
    if (member->look_.emitter) member->look_.emitter->emitting = false;
  }
}

void EffectBase::Hash(StateHasher& hasher) const {
  // Position is the only part of the look that is added here; opacity, clip or scale alone do not
  // change these values.
  hasher.Add(GetID(), GetPosition(), IsEntered(), IsRemove(), run_.iSelfActorTag,
             run_.iTargetActorTag, run_.iDelayRemoveTime);
  for (const auto& attribute : vAttributes_) attribute->Hash(hasher);
}

}  // namespace battle
