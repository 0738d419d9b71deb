/*
 * Sizes a speech bubble to its text and places it above its target, or below when the target is
 * near the top of the screen; PopAfter then makes it spring up.
 */
#include "client/guide/layers/GuideBubble.h"

#include <algorithm>

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kTextWidth = 100;
constexpr double kPadding = 20;
constexpr double kLeastHeight = 46;
constexpr double kGreatestHeight = 500;
constexpr double kTailLength = 23;
constexpr double kBelowFrom = 0.9;  // of the screen's height
constexpr double kHalfTurn = 180;

constexpr double kTinyScale = 0.01;
constexpr double kPopStepSeconds = 0.2;

}  // namespace

GuideBubble::GuideBubble(const std::string& text, Vec2 target) {
  Widget& box = AddChild(LoadLayout("GuideBubble"));
  Label& label = box.Find<Label>("Text").SetText(text);
  if (label.GetWidth() > kTextWidth) label.SetWrapWidth(kTextWidth);
  box.SetSize({label.GetWidth() + kPadding,
               std::clamp(label.GetHeight() + kPadding, kLeastHeight, kGreatestHeight)});

  // The picture has its tail on top.
  const bool below = target.y >= kBelowFrom * SceneSize().height;
  // The half turn brings the tail to the bottom, and the label turns back to stay upright.
  if (!below) {
    box.SetRotation(kHalfTurn);
    label.SetRotation(-kHalfTurn);
  }
  // Half the box plus the tail, scaled like the box: at scale 1 a box 46 high is set 23 + 23 = 46
  // away.
  const double distance = (box.GetHeight() / 2 + kTailLength) * qz::GetAutoScale();
  box.SetPosition({}).SetScale(qz::GetAutoScale());
  SetPosition(target + Vec2{0, below ? -distance : distance});
}

void GuideBubble::PopAfter(double seconds) {
  SetScale(kTinyScale);
  Run(Sequence(Delay(seconds), ScaleTo(kPopStepSeconds, 1.2), ScaleTo(kPopStepSeconds, 0.85),
               ScaleTo(kPopStepSeconds, 1)));
}

}  // namespace client
