// A position that changes once per game frame, shown part of the way along its last step.
#pragma once

#include "client/battle/view/MapPoint.h"

namespace client {

class EasedPoint {
 public:
  // A step longer than `longestStep` is a leap, and is not eased.
  EasedPoint(qz::Point start, double longestStep)
      : previous_(start), current_(start), longestStep_(longestStep) {}

  void StepTo(qz::Point next) {
    previous_ = qz::Distance(current_, next) > longestStep_ ? next : current_;
    current_ = next;
  }
  // `progress` runs from 0 to 1 between two game frames.
  Vec2 At(double progress) const { return ToVec2(Lerp(previous_, current_, progress)); }

 private:
  qz::Point previous_;
  qz::Point current_;
  double longestStep_;
};

}  // namespace client
