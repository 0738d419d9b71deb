// The steps that move an effect across the map.
#pragma once

#include <memory>
#include <optional>

#include "battle/effect/attribute/AttributeBase.h"

namespace battle {

class Actor;
class ActorBase;

// Straight to a point that is fixed at the start.
class MoveAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Step(double dt) override;

  qz::Point targetPos_;
  qz::Point speedVector_;  // per frame
  double iReachTime_ = 0;
};

// A ballistic arc. Its landing offset is drawn once, when the effect object is built.
class ParabolaAttribute final : public AttributeBase {
 public:
  ParabolaAttribute(EffectBase& effect, const AttributeInfo& record);

 private:
  void Start() override;
  void Step(double dt) override;
  qz::Point LandingPoint() const;
  void FaceAlongArc(double time);

  qz::Point iRandomPos_;
  qz::Point beginPos_;
  qz::Point endPos_;
  double iTime_ = 0;
  double speedX_ = 0;
  double speedY_ = 0;  // in height units per second
};

// Straight, with a small wave to the side.
class SinMoveAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Step(double dt) override;

  qz::Point startPos_;
  qz::Point endPos_;
  double iLength_ = 0;
  double iW_ = 0;  // radians per pixel
};

// Homes on the target; with `refind` it asks once for another when that one dies.
class TrackAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

  void Reset() override;

 private:
  struct Search {};

  void Start() override;
  void Step(double dt) override;
  void FindTarget();
  void FindTargetCallback(const Actor* found);

  qz::Point startPos_;
  qz::Point targetPos_;
  bool bTracking_ = false;
  bool bDidFind_ = false;
  // The answer to a search holds this weakly, and so is dropped when it comes too late.
  std::shared_ptr<Search> pendingSearch_;
};

// Straight to where the target stood, choosing again whenever the target dies.
class PathTrackAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override { FindTargetAndSetPath(); }
  void Step(double dt) override;
  ActorBase* FindTarget() const;
  ActorBase* FindNearestOpponent() const;
  void FindTargetAndSetPath();

  qz::Point targetPos_;
};

// Curves away from the target, and goes on round until it faces it.
class TurnAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Step(double dt) override;

  qz::Point centerPos_;
  double iStartAngle_ = 0;
  double iAngle_ = 0;
  int iClockwise_ = 1;  // +1 is counter-clockwise
};

}  // namespace battle
