// The end of a battle that the server has decided: the room's best players, the experience of the
// own units and, once the player's new records are in, the way on.
#pragma once

#include <optional>

#include "battle/FightOverData.h"
#include "client/battle/result/UnitExpGain.h"
#include "client/player/BattleRecords.h"
#include "client/ui/BaseDlg.h"
#include "rules/enums/SocialEnums.h"

namespace client {

class FightStatisticsLayer final : public BaseDlg {
 public:
  explicit FightStatisticsLayer(const battle::FightOverData& data);

 private:
  void onCreate() override;
  void onEnter() override;
  void PlayEnterAni() override;
  void DidEnter() override;
  // Closing would leave the player on a finished battle.
  void OnReturnPressed() override;

  void KeepBandClear();
  void UpdataStatistics();
  void ShowBest(int number, const battle::BestValue& best);
  void ShowGains();

  void GetBattleDataRequest();
  void OnGetBattleData();
  void OnNextBtnClicked();
  void OnShareBtnClicked(qz::ShareType type);

  battle::FightOverData data_;
  std::vector<UnitExpGain> gains_;
  std::optional<qz::BattleKind> battleType_;  // of a ranked room
  BattleData lastRecord_;                     // of that type, before this battle
  Token dataRequest_;
};

}  // namespace client
