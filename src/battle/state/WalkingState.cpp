/*
 * Turns a destination into a fixed step per frame and a remaining time. Update ignores dt and
 * moves one step of qz::FrameLength per call, so arrival depends on the count of frames. A change
 * of speed restarts the leg from the present position.
 */
#include "battle/state/WalkingState.h"

#include <cmath>
#include <limits>

#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"

namespace battle {
namespace {

// In whole hundredths of a second. At speed 0 the leg waits for a change of speed.
double TimeToWalk(double distance, double speed) {
  if (distance == 0) return 0;
  if (speed == 0) return std::numeric_limits<double>::infinity();
  // A distance of 100 at speed 30 takes 3.333 seconds, cut to 3.33.
  return std::floor(distance / speed * 100) * 0.01;
}

}  // namespace

void WalkingState::StartLeg(qz::Point to) {
  const qz::Point way = to - actor().GetPosition();
  const double speed = actor().GetSpeed();
  destination_ = to;
  iReachTime_ = TimeToWalk(way.Length(), speed);
  speedVector_ = way.Normalized() * speed * qz::FrameLength;
  actor().MoveAction(speedVector_);
}

void WalkingState::Update(double /*dt*/) {
  if (!destination_) return;
  // Less than a frame is left, so it lands exactly on the destination instead of stepping past it.
  if (iReachTime_ < qz::FrameLength) {
    actor().SetPosition(*destination_);
    DropLeg();
    return;
  }
  actor().SetPosition(actor().GetPosition() + speedVector_);
  iReachTime_ -= qz::FrameLength;
}

void WalkingState::OnSpeedChange() {
  if (destination_) StartLeg(*destination_);
}

void WalkingState::Hash(StateHasher& hasher) const {
  StateBase::Hash(hasher);
  hasher.Add(destination_, speedVector_, iReachTime_);
}

}  // namespace battle
