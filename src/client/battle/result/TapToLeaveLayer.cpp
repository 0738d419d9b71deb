/*
 * Plays the outcome's tune, lets the hint breathe and turns a tap into leaving the battle. The
 * hint's visibility is worked out anew when the show ends, an answer arrives or the player leaves.
 */
#include "client/battle/result/TapToLeaveLayer.h"

#include "client/battle/result/Fanfare.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kBreathSeconds = 0.7;
constexpr int kFaintOpacity = 110;

}  // namespace

void TapToLeaveLayer::onEnter() {
  BaseDlg::onEnter();
  AnnounceOutcome(bWin_);
  SetTouchListener({.ended = [this](const Touch& /*touch*/) { onTouchEnded(); }});
  Find("Text_hint")
      .Run(Forever(Sequence(FadeTo(kBreathSeconds, kFaintOpacity), FadeIn(kBreathSeconds))));
  UpdateHint();
}

void TapToLeaveLayer::SetActionOver() {
  bActionOver_ = true;
  UpdateHint();
}

void TapToLeaveLayer::onTouchEnded() {
  if (!CanLeave()) return;
  // Set before leaving, so that further taps are ignored while the server's answer is awaited.
  bExit_ = true;
  UpdateHint();
  LeaveBattle(*this);
}

void TapToLeaveLayer::UpdateHint() { Find("Text_hint").SetVisible(CanLeave()); }

}  // namespace client
