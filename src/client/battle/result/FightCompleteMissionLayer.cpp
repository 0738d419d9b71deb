#include "client/battle/result/FightCompleteMissionLayer.h"

#include "battle/GameDataManager.h"
#include "client/battle/BattleSession.h"
#include "client/battle/result/ExpRow.h"
#include "client/battle/result/Fanfare.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/AwardRow.h"
#include "protocol/PulibcFunc.h"
#include "protocol/pb/TaskProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kMakeRoomSeconds = 0.6;

}  // namespace

namespace {

// What the mission's detail promised for a first clear; its experience has rows of its own.
std::vector<qz::ItemAmount> GetPaidAwards(const qz::MissionInfo& mission) {
  std::vector<qz::ItemAmount> awards;
  for (const qz::ItemAmount& award : mission.award) {
    if (award.itemId != qz::ItemID::Exp) awards.push_back(award);
  }
  return awards;
}

}  // namespace

FightCompleteMissionLayer::FightCompleteMissionLayer(const battle::FightOverData& data)
    : TapToLeaveLayer(data.bWin),
      missionId_(qz::gdMng->room.missionId),
      isFirstClear_(data.bWin && !g_User->GetMissionData(missionId_)) {
  const qz::MissionInfo* mission = qz::Tables().missions.GetMissionInfo(missionId_);
  if (mission && isFirstClear_) {
    gains_ = GetMissionGains(*mission);
    awards_ = GetPaidAwards(*mission);
  }
}

void FightCompleteMissionLayer::onCreate() {
  LoadUI("FightCompleteMissionLayer");
  ShowOutcomeBanner(*this, bWin_, "UI_shilianshengli_02", [this] { ShowGains(); });
}

void FightCompleteMissionLayer::onEnter() {
  TapToLeaveLayer::onEnter();
  if (!isFirstClear_) return;

  // The player's data records the clear itself, however late the answer comes.
  war::GameOverRequest clear;
  clear.set_mission_id(missionId_);
  clear.set_sign(
      qz::Signer().GetSignStr(protocol::GameMissionResultText(g_User->GetUId(), missionId_)));
  Report<qz::RequestID::GameMissionResult>(clear, [this] { StoreGains(gains_); });
}

// A first clear shows what it paid, and the experience its units earned.
void FightCompleteMissionLayer::ShowGains() {
  if (!gains_.empty() || !awards_.empty()) {
    const Vec2 above = Find("Node_above").GetPosition();
    Find("Node_banner").Run(Ease(MoveTo(kMakeRoomSeconds, above), ease::SineInOut));
  }
  const auto fadeIn = [](Node& panel) {
    panel.SetVisible(true).SetOpacity(0).Run(
        Sequence(Delay(kMakeRoomSeconds), FadeIn(kMakeRoomSeconds)));
  };
  if (!awards_.empty()) {
    ShowAwards(Find("Panel_awardRow"), awards_);  // a tap anywhere leaves
    fadeIn(Find("Panel_awards"));
  }
  if (!gains_.empty()) fadeIn(Find("Panel_exp"));
  // Only a list that needs to scroll may keep the tap from the screen.
  ListView& list = Find<ListView>("List_exp");
  ExpRow::CreateRole(list, gains_, [this] { SetActionOver(); });
  list.SetTouchEnabled(list.GetMaxOffset() > 0);
}

}  // namespace client
