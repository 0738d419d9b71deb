/*
 * A round sign with an arrow, a light and a countdown ring, which pulses without end. The parts
 * are children found again by their tags, and GetReach measures how far the visible ones extend.
 */
#include "client/battle/view/TipBadge.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr int kArrowTag = 1;
constexpr int kLightTag = 2;
constexpr int kRingTag = 3;
constexpr double kPulseSeconds = 0.6;
constexpr double kFullest = 1.1;
constexpr double kSmallest = 0.95;

}  // namespace

TipBadge::TipBadge(double scale) : Sprite("UI/battle/combat.png"), scale_(scale) {
  qz::AddRelaPos(*this, Make<Sprite>("UI/battle/arrow.png")).SetTag(kArrowTag);
  qz::AddRelaPos(*this, Make<Sprite>("UI/battle/combatLight.png"), -2).SetTag(kLightTag);
  qz::AddRelaPos(*this, Make<ProgressBar>("UI/battle/progress.png", FillDirection::Clockwise), -1)
      .SetTag(kRingTag);
  // These setters look their parts up by tag, so they must come after the parts are added.
  SetLit(false);
  SetCountdown(0);
  SetScale(scale).Run(Forever(Sequence(ScaleTo(kPulseSeconds, scale * kFullest),
                                       ScaleTo(kPulseSeconds, scale * kSmallest))));
}

void TipBadge::PointArrow(double degrees) { GetChildByTag(kArrowTag)->SetRotation(degrees); }

void TipBadge::SetCountdown(double percent) {
  static_cast<ProgressBar*>(GetChildByTag(kRingTag))->SetPercent(percent);
}

void TipBadge::SetLit(bool lit) { GetChildByTag(kLightTag)->SetVisible(lit); }

void TipBadge::Flash() { qz::CreateUIEffect(*this, qz::UIEffect(kFlashEffect)); }

double TipBadge::GetReach() const {
  const Vec2 centre = GetSize().Center();
  double reach = std::max(GetWidth(), GetHeight()) / 2;
  for (const Node* part : GetChildren()) {
    // Hidden parts do not count, so the reach can change with SetLit.
    if (!part->IsVisible()) continue;
    const Vec2 offset = part->GetPosition() + Vec2{-centre.x, -centre.y};
    const double half = std::max(part->GetWidth(), part->GetHeight()) / 2 * part->GetScale();
    // A part 40 wide and 20 high at scale 1, set 30 from the centre, reaches 30 + 20 = 50.
    reach = std::max(reach, std::hypot(offset.x, offset.y) + half);
  }
  // Taken at the pulse's peak and not at the present scale, so the result does not waver: 50 at
  // scale 1 gives 55.
  return reach * scale_ * kFullest;
}

}  // namespace client
