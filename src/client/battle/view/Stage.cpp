/*
 * Mirrors the battle's actors and effects as views on the map. Actor views are added and removed
 * by call, while effect views are worked out in Present by comparing effects_ with the battle's
 * own list. RecordFrame notes where things are after a game frame, and Present then draws them
 * part of the way along that step, by progress_. A touch picks an actor when it begins and is
 * handed to that actor when it ends.
 */
#include "client/battle/view/Stage.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectManager.h"
#include "client/app/Services.h"
#include "client/app/Settings.h"
#include "client/battle/view/ActorView.h"
#include "client/battle/view/BattleWord.h"
#include "client/battle/view/EffectView.h"
#include "engine/core/Log.h"

namespace client {

Stage::Stage(battle::GameDataManager& battle, Node& map)
    : battle_(battle),
      map_(map),
      btmEftNode_(map.AddChild(Make<Node>(), qz::InMapZOrder::Bottom)),
      topEftNode_(map.AddChild(Make<Node>(), qz::InMapZOrder::Top)),
      bars_(map.AddChild(Make<Node>(), qz::InMapZOrder::UI)),
      words_(map.AddChild(Make<Node>(), qz::InMapZOrder::UI)) {
  SetTouchListener({.began = [this](const Touch& touch) { return OnTouchBegan(touch); },
                    .ended = [this](const Touch&) { OnTouchEnded(); }});
}

void Stage::AddActor(battle::ActorBase& actor) {
  actors_[{actor.GetWorldType(), actor.GetTag()}] = &map_.Add<ActorView>(actor, bars_);
}

void Stage::RemoveActor(const battle::ActorBase& actor) {
  // The entry leaves the map before its view is dismissed, so later passes do not reach that view.
  // For an actor without an entry the handle is empty and nothing happens.
  if (auto entry = actors_.extract({actor.GetWorldType(), actor.GetTag()})) {
    entry.mapped()->Dismiss();
  }
}

void Stage::ShowWord(const battle::ActorBase& actor, std::string_view word) {
  const double height = actor.GetContentSize().height * actor.GetLook().scale;
  words_.AddChild(BattleWord::Create(word))
      .SetPosition(ToVec2(actor.GetPosition()) + Vec2{0, height});
}

void Stage::RecordFrame() {
  hasNewFrame_ = true;
  for (const auto& [key, view] : actors_) view->RecordFrame();
  for (const auto& [serial, view] : effects_) {
    const battle::EffectBase* effect = battle_.EffMng().Find(serial);
    // An entry can outlast its effect or its view until the next Present clears it out, so both
    // are checked.
    if (effect && view) view->RecordFrame(effect->GetLook());
  }
}

// While the battle waits for turns its clock goes round without frames: all comes to rest instead.
void Stage::Present(double dt, double frameFraction) {
  // Without a new frame, progress climbs by the time passed and stops at 1: from 0.6, a quarter of
  // a frame leads to 0.85, and the next to 1. The views thus halt at the last recorded position
  // and do not run past it.
  progress_ = std::exchange(hasNewFrame_, false) ? frameFraction
                                                 : std::min(progress_ + dt / qz::FrameLength, 1.0);
  for (const auto& [key, view] : actors_) view->Present(progress_);
  // Ended views go first. An effect that has changed its parent loses its old view here and gets
  // one under the new parent in the same call.
  DropEndedEffects();
  PresentEffects();
}

ActorView* Stage::FindActorView(qz::WorldType world, int tag) const {
  const auto found = actors_.find({world, tag});
  return found != actors_.end() ? found->second : nullptr;
}

void Stage::DropEndedEffects() {
  std::erase_if(effects_, [this](const auto& entry) {
    const auto& [serial, view] = entry;
    if (!view) return true;  // gone with the node that it hung from
    const battle::EffectBase* effect = battle_.EffMng().Find(serial);
    if (effect && effect->IsInScene() && effect->GetParent() == view->GetEffectParent()) {
      return false;
    }
    view->Dismiss();
    return true;
  });
}

void Stage::PresentEffects() {
  for (const auto& effect : battle_.EffMng().GetEffects()) {
    Node* parent = effect->IsInScene() ? FindParent(effect->GetParent()) : nullptr;
    // An effect that hangs from an actor or effect without a view is passed over, and tried again
    // at the next call.
    if (!parent) continue;
    NodeRef<EffectView>& view = effects_[effect->GetSerial()];
    // A new serial makes an empty entry, which is filled here; a later call finds the view and
    // reuses it.
    if (!view) view = parent->Add<EffectView>(*effect);
    view->Present(effect->GetLook(), progress_);
  }
}

Node* Stage::FindParent(const battle::EffectParent& parent) const {
  using Kind = battle::EffectParent::Kind;
  switch (parent.kind) {
    case Kind::TopLayer:
      return &topEftNode_;
    case Kind::BottomLayer:
      return &btmEftNode_;
    case Kind::Map:
      return &map_;
    case Kind::Actor:
      return FindActorView(parent.world, parent.actorTag);
    case Kind::Effect:
      // The view may be gone while its entry remains, so this can still be null.
      return effects_.contains(parent.effect) ? effects_.at(parent.effect).Get() : nullptr;
    case Kind::None:
      break;
  }
  return nullptr;
}

// Of the living actors under the finger, the one in front takes the touch. A body that lies on the
// map until it leaves is no one to pick: the touch goes to what lies under it.
bool Stage::OnTouchBegan(const Touch& touch) {
  const qz::Point point = ToPoint(map_.ToLocal(touch.position));
  touched_ = nullptr;
  for (const auto& [key, view] : actors_) {
    const battle::ActorBase& actor = view->GetActor();
    // At equal order the later actor in the map's key order takes the touch.
    const bool isInFront = !touched_ || view->GetZOrder() >= touched_->GetZOrder();
    if (isInFront && !actor.IsDead() && actor.HitTest(point)) touched_ = view;
  }
  return static_cast<bool>(touched_);
}

void Stage::OnTouchEnded() {
  // The reference empties if the view goes while the finger is down, and the touch then ends
  // without effect.
  if (!touched_) return;
  battle::ActorBase& actor = touched_->GetActor();
  if (qz::GetSettings().Debug_Tag && actor.AsActor()) LogInfo("{}", actor.AsActor()->Describe());
  actor.OnTouchEnded();
}

}  // namespace client
