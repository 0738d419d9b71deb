/*
 * Counts ten seconds down each frame and sends the player's answer as a command. Running out of
 * time takes the same path as the refuse button.
 */
#include "client/battle/result/AskYieldDlg.h"

#include <algorithm>

#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/result/Surrender.h"
#include "client/ui/Toolkit.h"

namespace client {

void AskYieldDlg::onCreate() {
  bg = &LoadUI("AskYieldDlg").Find("Image_bg");
  qz::AddHighlighted(Find<RichText>("Text_question"), qz::w("a00248"), qz::WHITE, qz::RED);
  qz::BtnAddTouch(Find<Button>("Button_yield"), [this] { Yield(); });
  qz::BtnAddTouch(Find<Button>("Button_refuse"), [this] { DoNotYield(); });

  Update(0);
  EveryFrame([this](double dt) { Update(dt); });
}

void AskYieldDlg::Update(double dt) {
  countDown_ = std::max(0.0, countDown_ - dt);
  // The cast rounds down: 10 shows at first, and 0 during the whole last second.
  Find<Label>("Text_time").SetText(qz::w("a00249", static_cast<int>(countDown_)));
  if (countDown_ == 0) DoNotYield();
}

void AskYieldDlg::Yield() {
  // A confirmation after the time has run out still counts.
  ConfirmSurrender([dialog = NodeRef<BaseDlg>(*this)] {
    own::Issue(qz::command::Yield{});
    if (dialog) dialog->close();
  });
}

void AskYieldDlg::DoNotYield() {
  // Update comes here on each frame it still gets at zero, so this keeps the refusal from being
  // sent again.
  if (IsClosed()) return;
  own::Issue(qz::command::AskYield{.ask = false});
  close();
}

}  // namespace client
