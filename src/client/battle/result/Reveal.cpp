/*
 * Prepares figures for their entrance, by swapping a label for a rolling number or by moving a
 * node aside for an action to bring back.
 */
#include "client/battle/result/Reveal.h"

namespace client {
namespace {

constexpr Vec2 kSlide{-500, 0};
constexpr double kShowTime = 0.3;

}  // namespace

RollNumberLabel& MakeRolling(Node& root, std::string_view label, int number) {
  Label& model = root.Find<Label>(label);
  auto& rolling = model.GetParent()->Add<RollNumberLabel>(RollNumberParams{.num = number});
  rolling.SetStyle(model.GetStyle());
  rolling.SetName(model.GetName()).SetAnchor(model.GetAnchor()).SetPosition(model.GetPosition());
  model.RemoveFromParent();
  return rolling;
}

Action SlideFromRight(Node& node, double delay, Easing easing) {
  // Subtracting a slide of -500 puts the node 500 to the right at once. It stays there,
  // transparent, until the caller runs the returned action, which moves it back by the same
  // amount.
  node.SetPosition(node.GetPosition() - kSlide).SetOpacity(0);
  return Sequence(Delay(delay),
                  Parallel(FadeIn(kShowTime), Ease(MoveBy(kShowTime, kSlide), std::move(easing))));
}

}  // namespace client
