// The end of a replay: who won, and how the two sides compare.
#pragma once

#include "battle/FightOverData.h"
#include "client/battle/result/TapToLeaveLayer.h"

namespace client {

class FightVideoLayer final : public TapToLeaveLayer {
 public:
  // The onlooker hears the tune of victory, whichever side has won.
  explicit FightVideoLayer(const battle::FightOverData& data)
      : TapToLeaveLayer(true), data_(data) {}

 private:
  void onCreate() override;

  void ShowPlayers();
  void Compare(const std::string& label, const battle::PerWorld<double>& values);

  battle::FightOverData data_;
};

}  // namespace client
