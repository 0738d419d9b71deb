/*
 * Shows the outcome of a tutorial battle and reports a win whose achievement the player has not
 * reached yet. The banner's callback marks the show as over, while a report holds the player until
 * its answer comes; the base class lets a tap leave once neither is pending.
 */
#include "client/battle/result/FightCompleteLayer.h"

#include "battle/GameDataManager.h"
#include "battle/setup/GuideBattleSetup.h"
#include "client/battle/BattleSession.h"
#include "client/battle/result/Fanfare.h"
#include "client/player/UserDataManager.h"
#include "protocol/pb/TaskProto.pb.h"
#include "rules/tables/AchievementInfoManager.h"

namespace client {
namespace {

// The achievement that marks the battle as won before.
int GetAchieveByMission(int missionId) {
  // An id outside the table falls back to its first entry: an index of -1, or one equal to the
  // table's size, gives achievement 0 of the list.
  const int index = missionId - battle::kFirstLessonGuideId;
  const bool known = index >= 0 && index < std::ssize(qz::kGuideAchievements);
  return qz::kGuideAchievements[known ? index : 0];
}

}  // namespace

void FightCompleteLayer::onCreate() {
  LoadUI("FightCompleteLayer");
  ShowOutcomeBanner(*this, bWin_, "UI_shilianshengli_02", [this] { SetActionOver(); });
}

void FightCompleteLayer::onEnter() {
  TapToLeaveLayer::onEnter();
  const int missionId = qz::gdMng->room.missionId;
  if (!bWin_ || g_User->IsAchieveReached(GetAchieveByMission(missionId))) return;

  war::GuideRequest firstWin;
  firstWin.set_type(missionId);
  Report<qz::RequestID::GuideUpdate>(firstWin, [] { g_Net->Send<qz::RequestID::GetBoxList>(); });
}

}  // namespace client
