/*
 * Plays an unlock as a flash, a particle trail and a fading panel, all started together by
 * PlayUnlockAnim. LoadPanel has to run before it, because it sets bg, which both the touch check
 * and the fade use. The end of the trail drives the finish: Announce runs, and then the dialog
 * closes.
 */
#include "client/screens/collection/common/UnlockDlg.h"

#include "client/ui/Toolkit.h"
#include "engine/animation/ParticleManager.h"

namespace client {
namespace {

constexpr int kUnlockSound = 69;
constexpr double kFlashScale = 1.5;
constexpr int kTrailZ = 100;
constexpr double kTakeOffSeconds = 0.3;
constexpr double kCurveSeconds = 0.5;
constexpr double kFadeDelay = 0.5;
constexpr double kFadeSeconds = 0.5;

// A swing up and across, then back to the target.
Action Flight(Vec2 from, Vec2 to) {
  constexpr Vec2 kSwing{-400, 400};
  constexpr Vec2 kTurn{300, 150};
  constexpr Vec2 kDip{-150, -150};
  // Both curves share the point from + kTurn, so the trail does not jump between them. Starting at
  // (0, 0), it swings toward (-400, 400), reaches (300, 150), and goes on from there to the
  // target.
  return Sequence(Delay(kTakeOffSeconds),
                  BezierTo(kCurveSeconds, from, from + kSwing, from + kTurn),
                  BezierTo(kCurveSeconds, from + kTurn, from + kDip, to));
}

}  // namespace

void UnlockDlg::LoadPanel(std::string_view layout) {
  bg = &LoadUI(layout).Find("Image_bg");
  SetTouchListener({.began = [this](const Touch& touch) {
    if (canClick && !qz::isTouchInNode(*bg, touch.position)) close();
    return true;
  }});
}

Vec2 UnlockDlg::GetTrailStart() const {
  return uiRoot->ToLocal(Find("Node_subject").GetWorldPosition());
}

void UnlockDlg::PlayUnlockAnim() {
  CreateForgroundMask();
  // Beside the panel, so that they do not fade with it.
  const Vec2 start = GetTrailStart();
  qz::CreateUIEffect(*uiRoot, qz::UIEffect("UI_iconxishou_01"),
                     {.pos = GetFlashPoint(), .scale = kFlashScale});
  uiRoot->AddChild(ParticleManager::CreateParticle("Effect/tuowei_06.plist"), kTrailZ)
      .SetPosition(start)
      .Run(Sequence(Flight(start, uiRoot->ToLocal(iconPos_)), Call([this] {
                      Announce();
                      close();
                    })));
  // The panel is gone after 0.5 + 0.5 = 1 second, while the trail lands after 0.3 + 0.5 + 0.5 =
  // 1.3 seconds, so the last stretch of the flight is seen without it.
  bg->Run(Sequence(Delay(kFadeDelay), FadeOut(kFadeSeconds)));
  G_SoundUtil->PlaySound(kUnlockSound);
}

}  // namespace client
