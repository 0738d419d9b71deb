// The end of a tutorial battle. A first win is reported to the server.
#pragma once

#include "battle/FightOverData.h"
#include "client/battle/result/TapToLeaveLayer.h"

namespace client {

class FightCompleteLayer final : public TapToLeaveLayer {
 public:
  explicit FightCompleteLayer(const battle::FightOverData& data) : TapToLeaveLayer(data.bWin) {}

 private:
  void onCreate() override;
  void onEnter() override;
};

}  // namespace client
