/*
 * Holds the state shared by the actors on the map and passes its changes on to the battle's other
 * parts. Entering and leaving reach the observer, leaving also the effect manager; tiles go to the
 * occupancy grid, taps to the focus, and hiding to the actor manager. Changes of look are only
 * written into look_, for a view to pick up. A target is kept as a tag and resolved through the
 * manager.
 */
#include "battle/actor/ActorBase.h"

#include <algorithm>

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/effect/EffectManager.h"
#include "rules/TileSearch.h"

namespace battle {
namespace {

// Figures are drawn at this share of their row's scale.
constexpr double kFigureScale = 0.7;
// As shares of the body's height.
constexpr double kHitHeight = 0.5;
constexpr double kShootHeight = 0.4;

}  // namespace

ActorBase::ActorBase(const ActorIdentity& identity)
    : battle_(identity.battle),
      worldType_(identity.world),
      eType_(identity.type),
      tag_(identity.tag) {}

Actor* ActorBase::AsActor() {
  // The cast is unchecked: every type but the altar must be built as a class derived from Actor.
  return eType_ == qz::ActorType::HeroAltar ? nullptr : static_cast<Actor*>(this);
}

const Actor* ActorBase::AsActor() const { return const_cast<ActorBase*>(this)->AsActor(); }

ActorManager& ActorBase::GetManager() const { return battle_.ActorMng(worldType_); }

bool ActorBase::IsLocalPlayers() const {
  return belongPlayerId_ && belongPlayerId_ == battle_.room.playerId;
}

qz::GroupType ActorBase::GetGroupType() const {
  // The charm leaves eGroupType_ alone, so ending it restores the side without further work.
  if (!bIsCharmed_) return eGroupType_;
  return eGroupType_ == qz::GroupType::Self ? qz::GroupType::Enemy : qz::GroupType::Self;
}

void ActorBase::AddToMap() {
  if (bIsInScene_) return;
  // The flag is set before the enter step, so a nested call returns at once.
  bIsInScene_ = true;
  onEnter();
  battle_.observer().OnActorEnter(*this);
}

void ActorBase::RemoveFromMap() {
  if (!bIsInScene_) return;
  bIsInScene_ = false;
  onExit();
  battle_.EffMng().OnActorExit(*this);
  battle_.observer().OnActorExit(*this);
}

void ActorBase::SetRemove(bool remove) {
  bRemove_ = remove;
  // Only its own focus is dropped; unmarking the actor does not bring it back.
  if (remove && battle_.focus.GetFocusNode() == this) battle_.focus.SetFocusNode(nullptr);
}

int ActorBase::GetZOrder() const {
  // On a map 1000 high, feet at y 300 give 700 and feet at y 100 give 900, which is drawn in
  // front.
  return static_cast<int>(battle_.gameMap.GetPiexlSize().height - position_.y);
}

void ActorBase::FaceTowards(qz::Point point) {
  SetDirType(point.x >= position_.x ? qz::DirType::Right : qz::DirType::Left);
}

qz::Point ActorBase::FindBonePos(std::string_view bone) const {
  // With a body 200 high, the hit point lies 100 above the feet and the shooting point 80.
  const auto [width, height] = contentSize_;
  if (bone == "bone_beiji") return {0, height * kHitHeight};
  if (bone == "bone_shoot") return {width * qz::ToInt(eDirType_) / 2, height * kShootHeight};
  if (bone == "bone_buff") return {0, height};
  return {};
}

qz::Point ActorBase::GetBeHitPos() const { return position_ + FindBonePos("bone_beiji"); }

qz::Point ActorBase::GetShootPos() const { return position_ + FindBonePos("bone_shoot"); }

void ActorBase::TakeTile(qz::Point point) {
  const qz::Tile tile = qz::GetGridForPos(point);
  // The grid needs the old tile to free it, so tileKey_ may change only after this call.
  battle_.occupancy.SetActorInTile(tileKey_, tile, *this);
  tileKey_ = tile;
}

void ActorBase::ReleaseTile() {
  battle_.occupancy.SetActorInTile(tileKey_, std::nullopt, *this);
  tileKey_.reset();
}

void ActorBase::SetIsHiding(bool hiding) {
  bIsHiding_ = hiding;
  GetManager().RemoveRelation(*this);
}

Actor* ActorBase::GetEnemy() const { return GetManager().FindFighter(iEnemyTag_); }

void ActorBase::SetEnemy(const ActorBase* enemy) {
  iEnemyTag_ = enemy ? std::optional(enemy->GetTag()) : std::nullopt;
}

void ActorBase::PlayAnimation(std::string_view name, bool loop, std::string_view thenLoop) {
  AnimationRequest& request = look_.animation;
  request.name = name;
  request.loop = loop;
  request.thenLoop = thenLoop;
  // Read once per request: a later change of speed shows from the next request on.
  request.timeScale = GetAnimationSpeed(name);
  ++request.serial;
}

void ActorBase::StartFade(double from, double to, double seconds) {
  look_.opacity = {from, to, seconds, look_.opacity.serial + 1};
}

void ActorBase::SetColor(Color color) {
  vColors_.push_back(color);
  ApplyTint();
}

void ActorBase::UnsetColor(Color color) {
  const auto topmost = std::find(vColors_.rbegin(), vColors_.rend(), color);
  // The base of a reverse iterator lies one element further on, hence the step. With red, blue,
  // red stacked, unsetting red leaves red, blue, and blue shows. A colour that is not stacked
  // changes nothing.
  if (topmost != vColors_.rend()) vColors_.erase(std::next(topmost).base());
  ApplyTint();
}

void ActorBase::SetOriColor(Color color) {
  oriColor_ = color;
  ApplyTint();
}

void ActorBase::ApplyTint() { look_.tint = vColors_.empty() ? oriColor_ : vColors_.back(); }

void ActorBase::CreateAnimation(qz::AniType type, std::string_view name, double scale,
                                std::optional<qz::Size> size) {
  look_.figure.type = type;
  look_.figure.name = name;
  look_.figure.scale = scale * kFigureScale;
  // Without a size the body keeps the one it had.
  if (size) SetContentSize(*size);
  RecreateAnimation();
}

void ActorBase::RecreateAnimation() {
  ++look_.figure.serial;
  // This also cancels a running fade, so the new figure does not inherit it.
  SetOpacity(kOpaque);
}

bool ActorBase::HitTest(qz::Point mapPoint) const {
  if (!bIsInScene_ || !battle_.focus.GetActorCanTouch()) return false;
  const auto [width, height] = contentSize_;
  const bool flies = GetCareerType() == qz::CareerType::Fly;
  // A flier's box is centred on its hit point, a walker's stands on its feet. With the bones
  // computed here both agree: feet at 300 and height 200 give 400 - 100 = 300. They can differ
  // once FindBonePos is overridden.
  const double bottom = flies ? GetBeHitPos().y - height / 2 : position_.y;
  return qz::Rect{position_.x - width / 2, bottom, width, height}.Contains(mapPoint);
}

void ActorBase::OnTouchEnded() {
  // Tested again here, because the actor may have been marked since the touch began.
  if (battle_.focus.GetActorCanTouch() && !bRemove_) battle_.focus.SetFocusNode(this);
}

void ActorBase::DoFocus(qz::Point /*screenPoint*/) { battle_.focus.SetFocusNode(nullptr); }

void ActorBase::Hash(StateHasher& hasher) const {
  const qz::Tile tile = tileKey_.value_or(qz::Tile{});
  hasher.Add(tag_, id_, eType_, eGroupType_, belongPlayerId_, iTileId_, iEnemyTag_);
  hasher.Add(position_, eDirType_, tile.x, tile.y);
  hasher.Add(bIsInScene_, bRemove_, bForceRemove_, bAttack_, bAttacked_, bHurtless_, bIsZombie_,
             bIsHiding_, bIsCharmed_, bIsTaunted_, iTrapped_, iSkillCDVary_, iSkillRatioVary_);
}

}  // namespace battle
