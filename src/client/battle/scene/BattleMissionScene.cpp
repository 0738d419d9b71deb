/*
 * Adapts the offline battle to a mission: its own opening view, fewer buttons, and, once the entry
 * flash has faded, the mission's triggers and goal.
 */
#include "client/battle/scene/BattleMissionScene.h"

#include "battle/GameDataManager.h"
#include "client/battle/view/BattleTargetUI.h"
#include "client/guide/trigger/TriggerManager.h"
#include "rules/GameTables.h"

namespace client {

qz::Point BattleMissionScene::GetStartingView() const {
  const qz::MissionInfo& mission =
      *battle_.tables().missions.GetMissionInfo(battle_.room.missionId);
  // A mission whose table entry has no camera point falls back to the usual view.
  return mission.camera_dot.value_or(OfflineBattleScene::GetStartingView());
}

void BattleMissionScene::InitUI() {
  // GetHud gives null until the base has built the interface, so hiding buttons any earlier would
  // do nothing.
  OfflineBattleScene::InitUI();
  if (GetHud()) GetHud()->HideComponents({"Button_monster", "Button_refresh", "Button_tech"});
}

void BattleMissionScene::didEnter() {
  g_Triggers->AddTriggerByType(qz::TriggerType::MapType, qz::ToInt(qz::RoomType::Mission));
  BattleTargetUI::Show(BattleTargetUI::Goal::SurviveWaves);
}

}  // namespace client
