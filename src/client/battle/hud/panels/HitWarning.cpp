/*
 * Runs a countdown that each blow to the own King resets to three seconds, and shows the frame
 * while it is above zero. The event handler only sets the time; Update does all the showing and
 * hiding, and acts just when the visible state has to change.
 */
#include "client/battle/hud/panels/HitWarning.h"

#include <algorithm>

#include "client/battle/BattleEvents.h"
#include "client/battle/BattleSession.h"
#include "client/battle/scene/BattleAnnouncer.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kLastingSeconds = 3;
constexpr double kFadeSeconds = 1;

}  // namespace

HitWarning::HitWarning() : Listening("UI/battle/hongsezhezhao.png") {
  SetName("HitWarning").SetAnchor(anchor::kBottomLeft).SetVisible(false);
  qz::KeepPlaced(*this, [this] { SetSize(SceneSize()); });
}

void HitWarning::onEnter() {
  AddCustomEvent<qz::KING_BE_HURT>([this](const qz::KING_BE_HURT& king) {
    if (king.world == qz::gdMng->room.selfWorld) showHitEffectTime_ = kLastingSeconds;
  });
  // Zero seconds pass here: it only looks again whether a running warning may now show.
  AddCustomEvent<qz::BATTLE_LIVE>([this] { Update(0); });
}

void HitWarning::Update(double dt) {
  showHitEffectTime_ = std::max(0.0, showHitEffectTime_ - dt);
  const bool warn = showHitEffectTime_ > 0;
  // A further blow during a warning prolongs it but ends here, so the blinking does not restart
  // and the alert is not repeated.
  if (warn == IsVisible()) return;
  // Blows replayed while catching up are past; one that still lasts warns once the battle is live.
  if (warn && !IsTold(Announcement::KingWarning)) return;

  // The blinking never ends by itself, so it has to be stopped before the frame hides or starts
  // anew.
  StopAllActions();
  SetVisible(warn);
  if (!warn) return;
  SetOpacity(0).Run(Forever(Sequence(FadeIn(kFadeSeconds), FadeOut(kFadeSeconds))));
  qz::alert(qz::w("a00007"), true);
}

}  // namespace client
