// The base of the states that walk, each along one straight leg at a time.
#pragma once

#include "battle/state/StateBase.h"

namespace battle {

class WalkingState : public StateBase {
 public:
  using StateBase::StateBase;

  void Update(double dt) override;
  void OnSpeedChange() override;
  void Hash(StateHasher& hasher) const override;

 protected:
  void StartLeg(qz::Point to);
  void DropLeg() { destination_.reset(); }
  bool HasLeg() const { return destination_.has_value(); }

 private:
  std::optional<qz::Point> destination_;
  qz::Point speedVector_;  // the step of one frame
  double iReachTime_ = 0;  // seconds left
};

}  // namespace battle
