/*
 * Moves an effect over the map in one of six ways: a straight run, an arc, a wave, two kinds of
 * chase and a circling turn. Start reads the effect's position and target and lays out the route
 * in the attribute's own fields, so it has to run before the first Step. Step then sets the
 * effect's position from those fields until it calls EndAt or SetOver. The chases and the turn
 * also look at the target while they run, and the chases may give the effect another.
 */
#include "battle/effect/attribute/TravelAttributes.h"

#include <algorithm>
#include <cmath>

#include "battle/GameDataManager.h"
#include "battle/actor/FindFighters.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/Scatter.h"
#include "battle/math/Heading.h"
#include "battle/math/Trig.h"
#include "rules/Constants.h"

namespace battle {
namespace {

constexpr double kHeightUnit = 50;  // pixels; gravity is given in these
constexpr double kHalfWavelength = 50;
constexpr double kWaveAmplitude = 5;
constexpr double kRefindRangeSQ = 1000 * 1000;
constexpr double kQuarterTurn = 90;
constexpr double kFacingTolerance = 30;

bool IsAlive(const ActorBase* actor) { return actor != nullptr && !actor->IsDead(); }

double HeldBetween(double value, double a, double b) {
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

// In 0..180 degrees.
double AngleBetween(qz::Point a, qz::Point b) {
  const double turn = NormalAngle(PolarAngle(a) - PolarAngle(b));
  return std::min(turn, 360 - turn);
}

}  // namespace

void MoveAttribute::Start() {
  const qz::Point start = pEffect_.GetPosition();
  targetPos_ = values_.moveType == MoveType::Absolute ? pEffect_.UpdateTargetPos()
                                                      : values_.pos.value_or(start);
  const double speed = values_.speed;
  // Cut down to hundredths of a second: 100 pixels at a speed of 300 take 0.33 s. Without speed
  // the time is 0, and the first Step puts the effect on its target.
  iReachTime_ = speed > 0 ? std::floor(qz::Distance(start, targetPos_) / speed * 100) * 0.01 : 0;
  speedVector_ = (targetPos_ - start).Normalized() * speed * qz::FrameLength;
  Face(start, targetPos_);
}

void MoveAttribute::Step(double) {
  // The last stretch, shorter than a frame, is a jump to the exact target, so the rounded time
  // leaves no gap.
  if (iReachTime_ < qz::FrameLength) return EndAt(targetPos_);
  pEffect_.SetPosition(pEffect_.GetPosition() + speedVector_);
  iReachTime_ -= qz::FrameLength;
}

ParabolaAttribute::ParabolaAttribute(EffectBase& effect, const AttributeInfo& record)
    : AttributeBase(effect, record),
      iRandomPos_(Scatter(effect.GetBattle(), qz::Size{record.randX, record.randY})) {}

qz::Point ParabolaAttribute::LandingPoint() const {
  if (values_.moveType == MoveType::Relative) return beginPos_ + values_.pos.value_or(qz::Point{});
  const ActorBase* target = pEffect_.GetTargetActor();
  return target ? target->GetPosition() : beginPos_;
}

void ParabolaAttribute::Start() {
  beginPos_ = pEffect_.GetPosition();
  endPos_ = LandingPoint() + iRandomPos_;
  iTime_ = values_.value;
  if (values_.fixedType == FixedType::Speed && values_.value > 0) {
    // The value is a speed here and a duration otherwise: 600 pixels at 300 take 2 s.
    iTime_ = qz::Distance(beginPos_, endPos_) / values_.value;
  }
  if (iTime_ <= 0) return;

  const double rise = (endPos_.y - beginPos_.y) / kHeightUnit;
  speedX_ = (endPos_.x - beginPos_.x) / iTime_;
  // Solves the height formula in Step for the launch speed that reaches `rise` at iTime_. With
  // gravity 10, 2 s and a landing 100 pixels higher, rise is 2 and the speed is (40 + 4) / 4 = 11;
  // after 2 s the height is 22 - 20 = 2 units again.
  speedY_ = (values_.gravity * iTime_ * iTime_ + 2 * rise) / (2 * iTime_);
  FaceAlongArc(0);
}

void ParabolaAttribute::Step(double) {
  if (iTime_ <= 0) return EndAt(endPos_);
  // Capped at the flight time, so that the equality below is exact on the last step.
  const double time = std::min(Elapsed(), iTime_);
  FaceAlongArc(time);
  if (time == iTime_) return EndAt(endPos_);
  const double height = speedY_ * time - values_.gravity * time * time / 2;
  pEffect_.SetPosition(beginPos_ + qz::Point{speedX_ * time, kHeightUnit * height});
}

void ParabolaAttribute::FaceAlongArc(double time) {
  Face({}, {speedX_ / kHeightUnit, speedY_ - values_.gravity * time});
}

void SinMoveAttribute::Start() {
  startPos_ = pEffect_.GetPosition();
  endPos_ = values_.pos ? *values_.pos : pEffect_.UpdateTargetPos();
  iLength_ = qz::Distance(startPos_, endPos_);
  // Rounded to whole half waves, so the sine is back at zero at the end: 120 pixels give 2.4,
  // hence 2, which is one full wave. Under 25 pixels there are none and the path is straight.
  const double halfWaves = std::floor(iLength_ / kHalfWavelength + 0.5);
  iW_ = iLength_ > 0 ? kPi * halfWaves / iLength_ : 0;
  Face(startPos_, endPos_);
}

void SinMoveAttribute::Step(double) {
  const double distance = Elapsed() * values_.speed;
  if (distance >= iLength_ || values_.speed <= 0) {
    MoveFacing(endPos_);
    return SetOver();
  }
  const qz::Point along = (endPos_ - startPos_).Normalized();
  const qz::Point aside{-along.y, along.x};
  MoveFacing(startPos_ + along * distance + aside * (kWaveAmplitude * Sin(iW_ * distance)));
}

void TrackAttribute::Start() {
  startPos_ = pEffect_.GetPosition();
  bTracking_ = pEffect_.GetTargetActor() != nullptr;
  bDidFind_ = false;
  targetPos_ = bTracking_ ? pEffect_.UpdateTargetPos() : startPos_;
  Face(startPos_, targetPos_);
}

void TrackAttribute::Step(double dt) {
  if (pendingSearch_) return;
  const ActorBase* target = pEffect_.GetTargetActor();
  // Once lost, a target is followed again only if a search sets the flag. When no search is left
  // to make, the effect flies on to the last targetPos_.
  bTracking_ = bTracking_ && IsAlive(target);
  if (bTracking_) {
    targetPos_ = target->GetBeHitPos();
  } else if (values_.refind && !bDidFind_) {
    return FindTarget();
  }
  if (values_.speed <= 0) return EndAt(targetPos_);

  const double stride = values_.speed * dt;
  const qz::Point toGo = targetPos_ - pEffect_.GetPosition();
  // Measured per axis: with a stride of 30, a target 20 across and 25 up counts as reached. The
  // effect stops where it is, not on the target.
  if (std::abs(toGo.x) <= stride && std::abs(toGo.y) <= stride) return SetOver();
  const qz::Point next = pEffect_.GetPosition() + toGo.Normalized() * stride;
  MoveFacing({HeldBetween(next.x, startPos_.x, targetPos_.x),
              HeldBetween(next.y, startPos_.y, targetPos_.y)});
}

void TrackAttribute::FindTarget() {
  bDidFind_ = true;
  const auto& attacker = pEffect_.GetSelfActorParams();
  if (!attacker) return SetOver();

  pendingSearch_ = std::make_shared<Search>();
  auto answer = [this, search = std::weak_ptr(pendingSearch_)](Actor* found) {
    // Reset, an answer and the attribute's end all release the token, so it is checked before
    // `this` is touched.
    if (!search.expired()) FindTargetCallback(found);
  };
  pEffect_.GetBattle()
      .ActorMng(attacker->world)
      .AddFindEnemyReq(attacker->group,
                       {.cb = answer, .pos = pEffect_.GetPosition(), .rangeSQ = kRefindRangeSQ});
}

void TrackAttribute::FindTargetCallback(const Actor* found) {
  pendingSearch_.reset();
  if (!found) return SetOver();
  pEffect_.SetTargetActor(found);
  bTracking_ = true;
}

void TrackAttribute::Reset() {
  AttributeBase::Reset();
  pendingSearch_.reset();
}

ActorBase* PathTrackAttribute::FindTarget() const {
  ActorBase* target = pEffect_.GetTargetActor();
  if (IsAlive(target)) return target;
  if (!values_.refind) return nullptr;
  ActorBase* nearest = FindNearestOpponent();
  // With no living opponent the old target, dead or null, is handed back; the caller ends the
  // effect only on null.
  return nearest ? nearest : target;
}

ActorBase* PathTrackAttribute::FindNearestOpponent() const {
  const auto& attacker = pEffect_.GetSelfActorParams();
  if (!attacker) return nullptr;
  const auto opponents =
      FindFighters(pEffect_.GetBattle().ActorMng(attacker->world), [&](const Actor& actor) {
        return !actor.IsDead() && actor.GetRealGroupType() != attacker->group;
      });
  const auto nearest = std::ranges::min_element(opponents, {}, [this](const Actor* actor) {
    return qz::DistanceSquared(actor->GetPosition(), pEffect_.GetPosition());
  });
  return nearest == opponents.end() ? nullptr : *nearest;
}

void PathTrackAttribute::FindTargetAndSetPath() {
  const ActorBase* target = FindTarget();
  if (!target) return SetOver();
  pEffect_.SetTargetActor(target);
  targetPos_ = target->GetBeHitPos();
}

void PathTrackAttribute::Step(double dt) {
  // A step that has to choose a target does not move.
  if (!IsAlive(pEffect_.GetTargetActor())) return FindTargetAndSetPath();
  const auto next = StepTowards(pEffect_.GetPosition(), targetPos_, values_.speed * dt);
  if (next && values_.speed > 0) {
    pEffect_.SetPosition(*next);
  } else {
    EndAt(targetPos_);
  }
  pEffect_.SortByHeight();
}

void TurnAttribute::Start() {
  const qz::Point travel = pEffect_.GetDirection();
  const qz::Point toTarget = pEffect_.UpdateTargetPos() - pEffect_.GetPosition();
  // The sign of the cross product tells the side: travelling along (1, 0) with the target at (0,
  // 1) gives 1, so the target is on the left and the turn goes clockwise, to the right. Dead ahead
  // counts as left.
  const bool targetIsLeft = travel.x * toTarget.y - travel.y * toTarget.x >= 0;
  iClockwise_ = targetIsLeft ? -1 : 1;

  const double heading = PolarAngle(travel);
  centerPos_ =
      pEffect_.GetPosition() + FromPolar(values_.radius, heading + iClockwise_ * kQuarterTurn);
  // The effect's angle as seen from the centre. In the case above the heading is 0, the centre
  // lies at -90 from the effect, and the effect starts at 90 from the centre.
  iStartAngle_ = NormalAngle(heading - iClockwise_ * kQuarterTurn);
  iAngle_ = 0;
}

void TurnAttribute::Step(double dt) {
  const qz::Point target = pEffect_.UpdateTargetPos();
  // No tangent to the circle passes through a point inside it, so such a target ends the turn at
  // once, as does a missing speed or radius.
  const bool cannotFaceTarget = qz::Distance(target, centerPos_) <= values_.radius ||
                                target == pEffect_.GetPosition() || values_.speed <= 0 ||
                                values_.radius <= 0;
  if (cannotFaceTarget) return SetOver();

  // The speed is in degrees per second here.
  iAngle_ = NormalAngle(iAngle_ + iClockwise_ * values_.speed * dt);
  const qz::Point position = centerPos_ + FromPolar(values_.radius, iStartAngle_ + iAngle_);
  if (AngleBetween(pEffect_.GetDirection(), target - position) <= kFacingTolerance) SetOver();
  MoveFacing(position);
}

}  // namespace battle
