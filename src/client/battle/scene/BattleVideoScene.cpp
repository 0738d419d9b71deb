/*
 * Plays a replay that favours no seat: the view opens between the worlds and every player's
 * farmers are shown.
 */
#include "client/battle/scene/BattleVideoScene.h"

#include "battle/GameDataManager.h"
#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/battle/BattleScreens.h"
#include "client/net/NetManager.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

constexpr qz::Point kBetweenTheWorlds{1900, 750};

}  // namespace

void BattleVideoScene::onEnter() {
  BattleSceneBase::onEnter();
  g_Net->SetHeartbeatGap(qz::Rules().HB_GAP_VIDEO);
}

void BattleVideoScene::onExit() {
  BattleSceneBase::onExit();
  // The time scale belongs to the director, which outlives this scene, so a replay left at double
  // speed would otherwise speed up the next scene too.
  GetDirector().SetTimeScale(1);
  g_Net->SetHeartbeatGap(qz::Rules().HB_GAP_NORMAL);
}

qz::Point BattleVideoScene::GetStartingView() const { return kBetweenTheWorlds; }

void BattleVideoScene::AddFirstFarmers() {
  // Player ids start at 1, so four players are 1 to 4.
  for (int playerId = 1; playerId <= battle_.players.size(); ++playerId) {
    GetMap().AddFarmer(playerId, battle_.economy[playerId].farmNum);
  }
}

Owned<Node> BattleVideoScene::MakeHud() const {
  return g_MC->GetScreens().Build(screen::BattleVideoUI{});
}

}  // namespace client
