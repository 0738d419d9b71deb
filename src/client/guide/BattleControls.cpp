#include "client/guide/BattleControls.h"

#include "battle/GameDataManager.h"
#include "client/battle/BattleSession.h"
#include "client/battle/scene/BattleSceneBase.h"

namespace client::guide {

void PauseBattle(bool pause) {
  if (BattleSceneBase::GetRunning()) qz::gdMng->SetPause(pause);
}

MapView* GetBattleMap() {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  return scene ? &scene->GetMap() : nullptr;
}

}  // namespace client::guide
