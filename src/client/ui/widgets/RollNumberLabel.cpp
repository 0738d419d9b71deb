/*
 * Moves the shown number toward a target by one step a frame, through a timer that ends itself and
 * calls back a frame after the last change. A new target during a count goes on from the number
 * shown.
 */
#include "client/ui/widgets/RollNumberLabel.h"

namespace client {
namespace {

// A count takes at most this many strides, and then fewer single steps than this.
constexpr int kStrides = 30;
constexpr const char* kTimer = "roll";

}  // namespace

RollNumberLabel::RollNumberLabel(RollNumberParams params)
    : Label(std::to_string(params.num), {.font = params.bmpFont,
                                         .size = params.size,
                                         .color = params.bmpFont.empty() ? params.color : kWhite}),
      shown_(params.num),
      target_(params.num),
      onCounted_(std::move(params.cb)) {}

RollNumberLabel& RollNumberLabel::InPlaceOf(Label& model, RollNumberParams params) {
  auto& rolling = model.GetParent()->Add<RollNumberLabel>(std::move(params));
  rolling.SetStyle(model.GetStyle());
  rolling.SetName(model.GetName()).SetAnchor(model.GetAnchor()).SetPosition(model.GetPosition());
  model.RemoveFromParent();
  return rolling;
}

void RollNumberLabel::SetNumber(double number) {
  const auto target = static_cast<std::int64_t>(std::floor(number));
  // A repeated target starts no count, but the callback still comes.
  if (target == target_) {
    if (onCounted_) onCounted_();
    return;
  }
  target_ = target;
  // From 0 to 100 the stride is 3: 24 strides leave 28, which go in single steps.
  stride_ = static_cast<std::int64_t>(std::floor(static_cast<double>(target - shown_) / kStrides));
  EveryFrame([this](double) { Step(); }, kTimer);
}

void RollNumberLabel::Step() {
  const std::int64_t left = target_ - shown_;
  if (left == 0) {
    CancelTimer(kTimer);
    if (onCounted_) onCounted_();
    return;
  }
  const std::int64_t step = std::abs(left) < kStrides ? 1 : std::abs(stride_);
  shown_ += std::clamp(left, -step, step);
  // Qualified, as this class's own SetNumber would make the shown number the new target.
  Label::SetNumber(shown_);
}

}  // namespace client
