// The base of the result screens that a tap anywhere leaves, once their show is over and the server
// has answered what they had to report.
#pragma once

#include <functional>

#include "client/battle/result/Requests.h"
#include "client/net/NetManager.h"
#include "client/ui/BaseDlg.h"

namespace client {

class TapToLeaveLayer : public BaseDlg {
 protected:
  explicit TapToLeaveLayer(bool won) : BaseDlg(qz::UIModule::FightOver), bWin_(won) {}

  void onEnter() override;
  // Closing would leave the player on a finished battle.
  void OnReturnPressed() override { onTouchEnded(); }

  void SetActionOver();

  // Holds the player here until any answer has come, which is applied once.
  template <qz::RequestID Id>
  void Report(const protocol::Request<Id>& request, std::function<void()> onAnswer) {
    bReqOver_ = false;
    report_ = SendUntilAnswered([request] { g_Net->Send<Id>(request); });
    Hold(g_Net->Register<Id>([this, onAnswer = std::move(onAnswer)] {
      if (std::exchange(bReqOver_, true)) return;
      report_.Cancel();
      onAnswer();
      UpdateHint();
    }));
  }

  const bool bWin_;

 private:
  bool CanLeave() const { return bActionOver_ && bReqOver_ && !bExit_; }
  void onTouchEnded();
  // The layout's "Text_hint" invites the tap.
  void UpdateHint();

  bool bActionOver_ = false;
  bool bReqOver_ = true;
  bool bExit_ = false;
  Token report_;
};

}  // namespace client
