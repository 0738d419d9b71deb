// The end of a mission. A first clear is reported to the server, and earns its units experience.
#pragma once

#include "battle/FightOverData.h"
#include "client/battle/result/TapToLeaveLayer.h"
#include "client/battle/result/UnitExpGain.h"

namespace client {

class FightCompleteMissionLayer final : public TapToLeaveLayer {
 public:
  explicit FightCompleteMissionLayer(const battle::FightOverData& data);

 private:
  void onCreate() override;
  void onEnter() override;

  void ShowGains();

  int missionId_;
  bool isFirstClear_;
  std::vector<UnitExpGain> gains_;
};

}  // namespace client
