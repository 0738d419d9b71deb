// The end of a mission. A first clear is reported to the server, pays the mission's awards and
// earns its units experience.
#pragma once

#include "battle/FightOverData.h"
#include "client/battle/result/TapToLeaveLayer.h"
#include "client/battle/result/UnitExpGain.h"
#include "rules/Items.h"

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
  std::vector<qz::ItemAmount> awards_;  // paid by a first clear
};

}  // namespace client
