/*
 * Shows a value as a fill picture stretched over a background. The constructor picks the fill
 * once, from the bar's type and the actor's side; after that SetPercentage alone changes the width
 * and fades the bar.
 */
#include "client/battle/view/BloodBar.h"

#include "battle/GameDataManager.h"
#include "battle/actor/ActorBase.h"
#include "engine/action/Actions.h"

namespace client {
namespace {

constexpr double kFadeSeconds = 0.1;

std::string_view FillOf(BloodBar::Type type, const battle::ActorBase& actor) {
  // The order matters: a shield looks the same on all sides, and ownership only counts within the
  // viewer's own world.
  if (type == BloodBar::Type::Shield) return "UI/battle/huduntiao.png";
  if (actor.GetRealGroupType() == qz::GroupType::Enemy) return "UI/battle/guaiwuxuetiao.png";
  if (actor.GetBattle().room.selfWorld != actor.GetWorldType())
    return "UI/battle/difangxuetiao.png";
  return actor.IsLocalPlayers() ? "UI/battle/xiaobingxuetiao.png" : "UI/battle/duiyouxuetiao.png";
}

}  // namespace

BloodBar::BloodBar(Type type, const battle::ActorBase& actor)
    : Sprite(std::string(kBackground)), type_(type), pHpBar_(Add<Sprite>(FillOf(type, actor))) {
  // Anchored at its left end, the fill shrinks towards the left. A background 100 wide with a fill
  // of 90 starts it at 5.
  pHpBar_.SetAnchor(anchor::kLeft)
      .SetPosition((GetWidth() - pHpBar_.GetWidth()) / 2, GetHeight() / 2);
}

void BloodBar::SetPercentage(double percent) {
  // Only crossing zero starts or undoes a fade, so repeated zeros do not restart it.
  const bool wasEmpty = std::exchange(iCurPer_, percent) <= 0;
  pHpBar_.SetScaleX(percent / 100);
  if (wasEmpty && percent > 0) {
    // A fade still running would go on lowering the opacity restored below.
    StopAllActions();
    SetOpacity(kOpaque);
  } else if (!wasEmpty && percent <= 0) {
    Run(FadeOut(kFadeSeconds));
  }
}

}  // namespace client
