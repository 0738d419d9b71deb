#include "client/battle/view/TipBadge.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr int kArrowTag = 1;
constexpr int kLightTag = 2;
constexpr int kRingTag = 3;
constexpr double kPulseSeconds = 0.6;

}  // namespace

TipBadge::TipBadge(double scale) : Sprite("UI/battle/combat.png") {
  qz::AddRelaPos(*this, Make<Sprite>("UI/battle/arrow.png")).SetTag(kArrowTag);
  qz::AddRelaPos(*this, Make<Sprite>("UI/battle/combatLight.png"), -2).SetTag(kLightTag);
  qz::AddRelaPos(*this, Make<ProgressBar>("UI/battle/progress.png", FillDirection::Clockwise), -1)
      .SetTag(kRingTag);
  SetLit(false);
  SetCountdown(0);
  SetScale(scale).Run(
      Forever(Sequence(ScaleTo(kPulseSeconds, scale * 1.1), ScaleTo(kPulseSeconds, scale * 0.95))));
}

void TipBadge::PointArrow(double degrees) { GetChildByTag(kArrowTag)->SetRotation(degrees); }

void TipBadge::SetCountdown(double percent) {
  static_cast<ProgressBar*>(GetChildByTag(kRingTag))->SetPercent(percent);
}

void TipBadge::SetLit(bool lit) { GetChildByTag(kLightTag)->SetVisible(lit); }

void TipBadge::Flash() { qz::CreateUIEffect(*this, qz::UIEffect(kFlashEffect)); }

}  // namespace client
