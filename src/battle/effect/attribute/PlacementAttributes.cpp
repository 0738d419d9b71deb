/*
 * Positions and turns effects relative to points, bones and angles. Start takes the initial state
 * from the effect, and Step then moves it on by elapsed time. Kinds that run without end call
 * SetOver already in Start, which can release the next step, and keep receiving Step because
 * WorksWhenOver is true.
 */
#include "battle/effect/attribute/PlacementAttributes.h"

#include "battle/actor/ActorBase.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/Scatter.h"
#include "battle/math/Heading.h"

namespace battle {
namespace {

// Seconds between two alignments of a link with its actors.
constexpr double kRelinkTime = 0.4;

qz::Point BonePoint(const ActorBase& actor, std::string_view bone) {
  return actor.GetPosition() + actor.FindBonePos(bone);
}

int SenseOf(double angle) { return angle >= 0 ? 1 : -1; }

// Holds an angle that turns in that sense at its end, and says whether it has got there.
bool HoldAtEnd(double& angle, double end, int sense) {
  // Multiplying by the sense makes one test serve both directions. Turning to -90 with sense -1,
  // an angle of -95 compares 95 with 90, has passed the end and is set back to -90.
  if (sense * angle < sense * end) return false;
  angle = end;
  return true;
}

}  // namespace

void PlaceAttribute::Start() {
  // Scatter draws from a width of 1 upwards; here a range of exactly 1 must also count as no
  // scatter and draw nothing.
  const auto drawnWidth = [](double width) { return width > 1 ? width : 0; };
  const qz::Size area{drawnWidth(values_.range.x), drawnWidth(values_.range.y)};
  // The scatter is drawn before the switch, even for Actor, which does not use it. Drawing it
  // elsewhere would shift the random numbers that follow.
  const qz::Point place = values_.pos.value_or(qz::Point{}) + Scatter(pEffect_.GetBattle(), area);
  switch (values_.placeType) {
    case PlaceType::Relative:
      return EndAt(pEffect_.GetPosition() + place);
    case PlaceType::Absolute:
      return EndAt(place);
    case PlaceType::Actor:
      return EndAt(pEffect_.UpdateTargetPos());
  }
}

void FollowAttribute::Start() {
  Follow();
  if (WorksWhenOver()) SetOver();
}

void FollowAttribute::Step(double) {
  if (Elapsed() >= values_.time) SetOver();
  Follow();
}

void FollowAttribute::Follow() {
  const ActorBase* actor = values_.bTarget ? pEffect_.GetTargetActor() : pEffect_.GetSelfActor();
  // Without an actor the effect stays where it was last put.
  if (!actor) return;
  pEffect_.SetPosition(BonePoint(*actor, pEffect_.GetBone()) +
                       qz::Point{values_.offsetX, values_.offsetY});
  if (values_.zorder) pEffect_.SetZOrder(actor->GetZOrder() + *values_.zorder);
}

void LinkAttribute::Start() {
  basePos_ = targetPos_ = pEffect_.GetPosition();
  // Starting with a full interval makes the first Step link at once instead of 0.4 seconds later.
  timeInterval_ = kRelinkTime;
  SetOver();
}

void LinkAttribute::Step(double dt) {
  timeInterval_ += dt;
  if (timeInterval_ < kRelinkTime) return;
  timeInterval_ = 0;
  Link();
}

void LinkAttribute::Link() {
  // A missing actor leaves its end of the link at the last known point, which is at first the
  // effect's own position.
  if (const ActorBase* self = pEffect_.GetSelfActor())
    basePos_ = BonePoint(*self, values_.baseBone);
  if (const ActorBase* target = pEffect_.GetTargetActor()) {
    targetPos_ = BonePoint(*target, values_.targetBone);
  }
  pEffect_.SetPosition(basePos_);
  pEffect_.Stretch(GetAzimuth(basePos_, targetPos_), qz::Distance(basePos_, targetPos_),
                   values_.offset);
}

qz::Point RevolveAttribute::FindCenter() const {
  if (values_.pos) return *values_.pos;
  const ActorBase* actor = pEffect_.GetSelfActor();
  if (!actor) actor = pEffect_.GetTargetActor();
  return actor ? BonePoint(*actor, pEffect_.GetBone()) : pEffect_.GetPosition();
}

void RevolveAttribute::Start() {
  centerPos_ = FindCenter();
  const qz::Point arm = pEffect_.GetPosition() - centerPos_;
  iRadius_ = arm.Length();
  iStartAngle_ = NormalAngle(PolarAngle(arm));
  iEndAngle_ = values_.angle;
  // The end angle becomes the arc still to travel: from a start angle of 120 to an absolute 90 it
  // is -30, so the effect turns the negative way.
  if (values_.revolveType == qz::RevolveType::Absolute) iEndAngle_ -= iStartAngle_;
  iClockwise_ = SenseOf(iEndAngle_);
  iAngle_ = 0;
  if (WorksWhenOver()) SetOver();
}

void RevolveAttribute::Step(double dt) {
  iAngle_ += iClockwise_ * values_.speed * dt;
  // Comes before the move, so that the last position lies exactly on the end angle.
  if (!WorksWhenOver() && HoldAtEnd(iAngle_, iEndAngle_, iClockwise_)) SetOver();
  MoveFacing(centerPos_ + FromPolar(iRadius_, iStartAngle_ + iAngle_));
}

void RotateAttribute::Start() {
  iAngle_ = pEffect_.GetLook().rotation;
  // Except for Absolute, the angle is added to the present rotation, and its sign then decides the
  // direction, also for Forever.
  iEndAngle_ = values_.rotateType == RotateType::Absolute ? values_.angle : iAngle_ + values_.angle;
  iClockwise_ = SenseOf(iEndAngle_ - iAngle_);
  if (WorksWhenOver() || values_.rotateType == RotateType::Random) SetOver();
}

void RotateAttribute::Step(double dt) {
  iAngle_ += iClockwise_ * values_.speed * dt;
  if (!WorksWhenOver() && HoldAtEnd(iAngle_, iEndAngle_, iClockwise_)) SetOver();
  pEffect_.setRotation(iAngle_);
}

}  // namespace battle
