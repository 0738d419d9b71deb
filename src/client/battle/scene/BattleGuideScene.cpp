#include "client/battle/scene/BattleGuideScene.h"

#include "battle/GameDataManager.h"
#include "battle/setup/GuideBattleSetup.h"
#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/battle/BattleScreens.h"
#include "client/guide/trigger/TriggerManager.h"
#include "client/player/UserDataManager.h"
#include "rules/tables/AchievementInfoManager.h"

namespace client {

qz::Point BattleGuideScene::GetStartingView() const { return GetSetup().cameraPos; }

void BattleGuideScene::AddFirstFarmers() {
  for (int count = 1; count <= GetSetup().farmer; ++count) {
    GetMap().AddFarmer(*battle_.room.playerId, count);
  }
}

Owned<Node> BattleGuideScene::MakeHud() const {
  return g_MC->GetScreens().Build(screen::BattleGuideUI{});
}

void BattleGuideScene::InitUI() {
  OfflineBattleScene::InitUI();
  BattleHud* hud = GetHud();
  if (!hud) return;
  const battle::GuideBattleSetup& setup = GetSetup();
  hud->HideComponents(setup.hideUI);
  // With the tutorial switched off no lesson brings up the soldier slots or leads the way through,
  // so the battle starts as a plain one, with its slots and a way out.
  const bool guided = qz::GetSettings().Guide_Flag;
  // There is no way out of the first lesson.
  if (guided && qz::AchievementInfoManager::GetGuideStatus(UserDataManager::GetInstance()) < 1) {
    hud->HideComponents({"Button_pause"});
  }
  // The label names the coming wave, as after every wave of every battle.
  hud->OnUpdateWave(setup.startWave + 1);
  if (setup.bShowStart || !guided) hud->ShowWavePrepare(false);
}

void BattleGuideScene::didEnter() {
  g_Triggers->AddTriggerByType(qz::TriggerType::MapId, battle_.room.missionId);
}

const battle::GuideBattleSetup& BattleGuideScene::GetSetup() const {
  return *battle::guide_data(battle_.room.missionId);
}

}  // namespace client
