// An actor's life on the map, its targets and its look. Its properties and hit points are in
// ActorHealth.cpp.
#include "battle/actor/Actor.h"

#include <fmt/format.h>

#include "battle/Damage.h"
#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/BuffVisuals.h"
#include "battle/buff/BuffManager.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/EffectManager.h"
#include "battle/math/Heading.h"
#include "battle/skill/SkillBase.h"
#include "battle/skill/SkillManager.h"
#include "battle/state/StateManager.h"
#include "rules/TileSearch.h"

namespace battle {
namespace {

constexpr double kHitBackSpeed = 600;  // pixels per second
constexpr double kFadeInTime = 0.5;
// The share of each body's width that counts towards an attack's reach.
constexpr double kReachPerWidth = 0.2;
// GetHole treats a range of up to this many pixels as melee.
constexpr double kMeleeRange = 100;
// An attacker stands this far into its tile, in percent.
constexpr int kMinTileInset = 25;
constexpr int kMaxTileInset = 75;

// Towards the middle of the map, where the monsters come from.
qz::DirType HomeFacing(qz::WorldType world) {
  return world == qz::WorldType::Left ? qz::DirType::Right : qz::DirType::Left;
}

}  // namespace

Actor::Actor(const ActorIdentity& identity)
    : ActorBase(identity),
      skillManager_(*this),
      stateManager_(*this),
      buffVisuals_(std::make_unique<BuffVisuals>(*this)) {}

// Defined here because BuffVisuals is only declared in the header, and its owning pointer needs
// the full type to delete it.
Actor::~Actor() = default;

void Actor::Init(qz::ActorInfo data) {
  SetData(std::move(data));
  InitSkill();
}

// Also serves to give a living actor a new row: only the base values are replaced, so the buffs'
// shares stay in force. The bases must be set before the hit points, which are filled up to the
// maximum.
void Actor::SetData(qz::ActorInfo data) {
  pData_ = std::move(data);
  for (int number = 1; number <= qz::kPropertyCount; ++number) {
    const auto property = static_cast<qz::Property>(number);
    dataBuff.SetBase(property, pData_.property[property]);
  }
  SetID(pData_.id);
  SetCurHp(GetMaxHp());
  CreateAnimation(pData_.ani_type, pData_.image, pData_.scale, pData_.model);
}

// Each active skill goes in front of those added before it, so the row's first ends up first.
void Actor::InitSkill() {
  skillManager_.ClearSkills();
  // With active skills 5 and 8 in the row, 8 is added first and 5 then goes in front of it.
  for (auto id = pData_.skill.rbegin(); id != pData_.skill.rend(); ++id) {
    skillManager_.AddSkill(*id);
  }
}

// Halos are asked for last, when the visuals, skills and states have entered.
void Actor::onEnter() {
  SetDirType(HomeFacing(GetWorldType()));
  StartFade(0, kOpaque, kFadeInTime);
  buffVisuals_->OnEnter();
  skillManager_.OnEnter();
  stateManager_.OnEnter();
  GetBattle().BuffMng().AddHaloBuff(*this);
}

void Actor::onExit() {
  skillManager_.OnExit();
  stateManager_.OnExit();
  buffVisuals_->RemoveAll();
  ReleaseTile();
}

// Queued hit point changes come first, so skills and states already see a death in the frame in
// which it happens. The slide comes after the states and moves on from wherever they left the
// actor.
void Actor::Update(double dt) {
  UpdateHp(dt);
  // A skill hides the victim of a blow that is meant to kill; one who survives it shows again.
  if (!IsDead()) SetVisible(true);
  skillManager_.Update(dt);
  stateManager_.Update(dt);
  if (beHitBackPos_) SlideBack(dt);
}

void Actor::UpdateLogic() { stateManager_.UpdateLogic(); }

// Clearing the flag does nothing more. When it is set, the base is told first, so that the wave
// check runs with this monster already marked as removed. The check goes by the real group, not by
// the one that GetGroupType reports.
void Actor::SetRemove(bool remove) {
  ActorBase::SetRemove(remove);
  if (!remove) return;
  SetEnemy(nullptr);
  GetBattle().BuffMng().RemoveBuffByTag(GetWorldType(), GetTag());
  if (GetRealGroupType() == qz::GroupType::Enemy) {
    GetBattle().waves.CheckMonsterClear(GetWorldType());
  }
}

void Actor::Reset() {
  // Must be read before the hit points are refilled below, after which the actor no longer counts
  // as dead.
  const bool liesOnTheMap = IsInScene() && IsDead();
  SetRemove(false);
  SetPosition(finalTargetPos_);
  SetCurHp(GetMaxHp());
  RecreateAnimation();
  SetVisible(true);
  SetDirType(HomeFacing(GetWorldType()));
  skillManager_.Reset();
  stateManager_.Reset();
  // It refused the halos that were renewed before it rose, and will not enter the map to get them.
  if (liesOnTheMap) GetBattle().BuffMng().AddHaloBuff(*this);
}

// Unlike Reset, this leaves position, figure and skills as they are. The hit points come before
// the state reset, so that the states start again with a living actor.
void Actor::Alive(double hp) {
  SetEnemy(nullptr);
  SetCurHp(hp);
  stateManager_.Reset();
}

void Actor::Betray(qz::GroupType group) { GetManager().ChangeActorGroup(*this, group); }

// Before the actor enters the map only the flag is kept, and the states are not told.
void Actor::SetTrapped(bool trapped) {
  ActorBase::SetTrapped(trapped);
  if (IsInScene()) stateManager_.OnTrapped();
}

// A new destination replaces that of a slide under way. It is stored before the states are told,
// so they can already read it.
void Actor::SetHitBackPos(qz::Point destination) {
  beHitBackPos_ = destination;
  if (IsInScene()) stateManager_.OnBeHitBack();
}

// Call only while a destination is set. With dt at 0.05 a step is 30 pixels. An empty result from
// StepTowards counts as arrival: the actor is put exactly on the destination and the slide ends.
void Actor::SlideBack(double dt) {
  const auto next = StepTowards(GetPosition(), *beHitBackPos_, kHitBackSpeed * dt);
  SetPosition(next.value_or(*beHitBackPos_));
  if (!next) beHitBackPos_.reset();
}

// Under a taunt even a null request, as in SetRemove or Alive, yields the taunter. If no taunting
// buff is found, the request stands.
void Actor::SetEnemy(const ActorBase* enemy) {
  if (IsTaunted()) {
    const BuffBase* taunt = GetBattle().BuffMng().GetFirst(*this, qz::BuffType::Taunted);
    if (taunt) enemy = taunt->GetSourceActor();
  }
  ActorBase::SetEnemy(enemy);
}

// Once its world has started fighting, an actor of the Self group sees the whole map. Otherwise
// squared distances are compared, which spares a root.
bool Actor::IsInViewRange(const ActorBase& target) const {
  const bool seesAll = GetGroupType() == qz::GroupType::Self &&
                       GetBattle().fighting[GetWorldType()].IsStartFighting();
  return seesAll || qz::DistanceSquared(GetPosition(), target.GetPosition()) <= GetViewRangeSQ();
}

bool Actor::IsInAttackRange(const ActorBase* target, double extra) const {
  return target && IsInAttackRangeForPos(GetPosition(), target->GetPosition(),
                                         target->GetContentSize().width, extra);
}

// Takes positions as arguments, so a place can be tested before anyone stands there. With range
// 100, no extra, a target 100 wide and an own width of 50, the reach is 100 + 20 + 10 = 130, and a
// target exactly 130 away is still in range.
bool Actor::IsInAttackRangeForPos(qz::Point from, qz::Point targetPos, double targetWidth,
                                  double extra) const {
  const double reach = GetAttackRange() + extra + targetWidth * kReachPerWidth +
                       GetContentSize().width * kReachPerWidth;
  return qz::DistanceSquared(from, targetPos) <= reach * reach;
}

// Without a current skill the range is 0, which leaves only the body widths and the extra as reach
// and makes GetHole choose as for melee.
double Actor::GetAttackRange() const {
  const SkillBase* skill = GetCurSkill();
  return skill ? skill->GetAttackRange() : 0;
}

// Picks a tile near the wanted point, then a random spot within it. A melee attacker wants the
// target's own position, searching toward itself, and a ranged one a point at its full range.
qz::Point Actor::GetHole(const ActorBase& target) {
  GameDataManager& battle = GetBattle();
  const double range = GetAttackRange();
  const bool isMelee = range <= kMeleeRange;
  qz::Point wanted = target.GetPosition();
  // Measured from the target towards the attacker: with the target at (500, 200), the attacker at
  // (900, 200) and range 300, the wanted point is (800, 200). An attacker that stands closer than
  // its range is sent back out to it.
  if (!isMelee) wanted += (GetPosition() - wanted).Normalized() * range;

  const qz::OccupancyGrid grid{battle.occupancy.GetMaxTile(),
                               [&](qz::Tile tile) { return battle.occupancy.IsTaken(tile); }};
  const auto mode = isMelee ? qz::SeekMode::TowardSeeker : qz::SeekMode::AwayFromSeeker;
  const qz::Tile tile =
      qz::SeekNearestFor8(grid, GetPosition(), wanted, mode, GetTileKey().has_value());

  // Separate statements fix which draw goes to x and which to y, so that all clients get the same
  // spot.
  const double insetX = battle.random(kMinTileInset, kMaxTileInset) * 0.01;
  const double insetY = battle.random(kMinTileInset, kMaxTileInset) * 0.01;
  // Tiles count from 1 and the inset is taken back from the far edge: column 3 with a draw of 25
  // gives 2.75 tile widths, inside that tile's span from 2 to 3.
  return {(tile.x - insetX) * qz::TILE_WIDTH, (tile.y - insetY) * qz::TILE_HEIGHT};
}

void Actor::SelectPriorSkill() { skillManager_.SelectPriorSkill(); }

SkillBase* Actor::GetCurSkill() const { return skillManager_.GetCurSkill(); }

void Actor::Attack(std::function<void()> done) { skillManager_.Attack(std::move(done)); }

// Taken at the first request and then kept until UpdateAttackParam, so buffs that change in
// between do not alter it. A reference held across that call shows the new values.
const ActorParams& Actor::GetAttackParam() {
  if (!attackParam_) UpdateAttackParam();
  return *attackParam_;
}

void Actor::UpdateAttackParam() { attackParam_ = CreateActorParams(*this); }

double Actor::GetAnimationSpeed(std::string_view name) const {
  if (name == Clip::kRun || name == Clip::kRunUp || name == Clip::kRunDown) return pData_.move_rate;
  // The kind is what precedes the first underscore, so "attack_2" counts as "attack". A name
  // without one is compared whole.
  const std::string_view kind = name.substr(0, name.find('_'));
  const bool isAttack = kind == "attack" || kind == "skill" || kind == "fire";
  return isAttack ? GetAttackSpeedRatio() * pData_.atk_rate : 1;
}

void Actor::MoveAction(qz::Point step) {
  // Steep means a slope of more than 3 to 2: a step of (10, 15) still uses the level run, (10, 16)
  // a steep one. A purely vertical step keeps the facing it had.
  const bool isSteep = std::abs(2 * step.y) > std::abs(3 * step.x);
  const std::string_view steepRun = step.y > 0 ? Clip::kRunUp : Clip::kRunDown;
  PlayAnimation(isSteep ? steepRun : Clip::kRun);
  if (step.x != 0) SetDirType(step.x > 0 ? qz::DirType::Right : qz::DirType::Left);
}

void Actor::AddBuffEffect(int effectId) { buffVisuals_->Add(effectId); }

void Actor::RemoveBuffEffect(int effectId) { buffVisuals_->Remove(effectId); }

void Actor::SetBuffEffectsShown(bool shown) { buffVisuals_->SetShown(shown); }

void Actor::SetContentSize(qz::Size size) {
  // The visuals move by the difference in height, so this must run while the old size is still
  // stored.
  buffVisuals_->Raise(size.height - GetContentSize().height);
  ActorBase::SetContentSize(size);
}

void Actor::ShowLevelUpMark() {
  if (IsInScene()) GetBattle().EffMng().AddSpawnEffect(*this, EffectId::kSpawnPuff);
}

void Actor::ActiveFocus() {
  SetSelected(true);
  if (HasMenu()) GetBattle().observer().OnShowActorMenu(*this);
  if (ShowsDetail()) GetBattle().observer().OnShowActorDetail(this);
}

// The detail is closed even for an actor that never opened one.
void Actor::InactiveFocus() {
  SetSelected(false);
  GetBattle().observer().OnShowActorDetail(nullptr);
}

std::string Actor::Describe() const {
  std::string states;
  for (const qz::StateType state : stateManager_.GetHistory()) {
    states += fmt::format(" {}", qz::ToInt(state));
  }
  return fmt::format(
      "actor {} (row {}) world {} at ({:.1f}, {:.1f}) career {} group {} hp {:.1f}/{:.1f} "
      "def {:.1f} interval {:.2f} atk {:.1f} crit {:.0f} speed {:.0f} states{}",
      GetTag(), GetID(), qz::ToInt(GetWorldType()), GetPosition().x, GetPosition().y,
      qz::ToInt(GetCareerType()), qz::ToInt(GetGroupType()), iCurHp_, GetMaxHp(), GetDefense(),
      GetAttackSpeed() * GetAttackSpeedRatio(), GetAttackValue(), GetCritRate(), GetSpeed(),
      states);
}

// Properties are hashed with their buffs, and queued changes are included because they decide the
// hit points of the next update. The order of the calls is part of the result.
void Actor::Hash(StateHasher& hasher) const {
  ActorBase::Hash(hasher);
  hasher.Add(iCurHp_, finalTargetPos_, beHitBackPos_);
  for (int number = 1; number <= qz::kPropertyCount; ++number) {
    hasher.Add(GetProperty(static_cast<qz::Property>(number)));
  }
  for (const HpChange& change : vChangeHPReq_) {
    hasher.Add(change.hp, change.isIndirect, change.tag, change.playerId);
  }
  skillManager_.Hash(hasher);
  stateManager_.Hash(hasher);
}

}  // namespace battle
