// The steps that place or turn an effect without sending it on a journey.
#pragma once

#include "battle/effect/attribute/AttributeBase.h"

namespace battle {

// Puts the effect on a point, with an optional scatter.
class PlaceAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
};

// Keeps the effect on its own actor or on its target.
class FollowAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Step(double dt) override;
  bool WorksWhenOver() const override { return values_.time == kWithoutEnd; }
  void Follow();
};

// Stretches the effect from its own actor to its target, like a beam.
class LinkAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Step(double dt) override;
  bool WorksWhenOver() const override { return true; }
  void Link();

  qz::Point basePos_;
  qz::Point targetPos_;
  double timeInterval_ = 0;
};

// Carries the effect round a centre.
class RevolveAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Step(double dt) override;
  bool WorksWhenOver() const override { return values_.revolveType == qz::RevolveType::Forever; }
  qz::Point FindCenter() const;

  qz::Point centerPos_;
  double iRadius_ = 0;
  double iStartAngle_ = 0;
  double iEndAngle_ = 0;  // like iAngle, counted from the start angle
  double iAngle_ = 0;
  int iClockwise_ = 1;  // +1 is counter-clockwise
};

// Turns the effect on the spot.
class RotateAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Step(double dt) override;
  bool WorksWhenOver() const override { return values_.rotateType == RotateType::Forever; }

  double iAngle_ = 0;
  double iEndAngle_ = 0;
  int iClockwise_ = 1;  // +1 makes the rotation grow
};

}  // namespace battle
