/*
 * Each frame takes the elapsed time off what is left and rewrites the text; at zero the callback
 * runs first, and then the label either removes itself or begins a new round of `num` seconds.
 */
#include "client/dormant/widgets/CountDownLabel.h"

#include <fmt/format.h>

#include "rules/Calendar.h"

namespace client {

CountDownLabel::CountDownLabel(CountDownParams params)
    : Label({}, params.style),
      params_(std::move(params)),
      left_(params_.cur.value_or(params_.num)) {
  EveryFrame([this](double dt) { Update(dt); });
}

void CountDownLabel::Update(double dt) {
  left_ -= dt;
  if (left_ <= 0) {
    if (params_.cb) params_.cb();
    if (params_.type == CountDownParams::Type::REMOVE) return RemoveFromParent();
    left_ = params_.num;
  }
  // Whole hours are dropped: 3725.4 seconds show as 02:05.
  const int seconds = static_cast<int>(left_) % qz::kSecondsPerHour;
  SetText(left_ < 0 ? ""
                    : fmt::format("{:02}:{:02}", seconds / qz::kSecondsPerMinute,
                                  seconds % qz::kSecondsPerMinute));
}

}  // namespace client
