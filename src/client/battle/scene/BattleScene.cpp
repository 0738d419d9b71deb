/*
 * Ties an online battle to its connection. Lost links, joins and reconnect replies go to the
 * network driver, whose sync progress comes back each frame to a waiting layer that stands until
 * the battle starts or is decided. InitUI must run before the first call of OnWaitingForTurns or
 * OnDecided, as both use the second layer without a test.
 */
#include "client/battle/scene/BattleScene.h"

#include "battle/GameDataManager.h"
#include "battle/driver/NetworkDriver.h"
#include "client/battle/scene/WaitingBuffLayer.h"
#include "client/battle/scene/WaitingSyncLayer.h"
#include "client/net/NetManager.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/BattleProto.pb.h"
#include "rules/Players.h"

namespace client {

battle::NetworkDriver& BattleScene::GetDriver() const {
  // The cast is unchecked: this scene may only run a battle for which MakeDriver has returned a
  // NetworkDriver.
  return static_cast<battle::NetworkDriver&>(*driver_);
}

void BattleScene::InitUI() {
  waitingLayer_ =
      AddChild(Make<WaitingSyncLayer>(GetDriver().NeedsSyncOverlay()), qz::ZORDER::Pause);
  waitingBuffLayer_ = &AddChild(Make<WaitingBuffLayer>(), qz::ZORDER::Pause);
  BattleSceneBase::InitUI();
}

void BattleScene::onEnter() {
  BattleSceneBase::onEnter();
  g_Net->SetHeartbeatGap(qz::Rules().HB_GAP_BATTLE);
  Hold(g_Net->Register<qz::RequestID::GameReconnect>(
      [this](const war::ReconnectedResponse& reply) { GetDriver().OnReconnectRes(reply); }));
  AddCustomEvent<qz::LOST_CONNECT>([this] { GetDriver().OnLostConnect(); });
  AddCustomEvent<qz::JOIN_GAME>([this] { GetDriver().OnJoinGame(); });
  AddCustomEvent<qz::FIGHT_WIN>([this] { OnDecided(); });
  AddCustomEvent<qz::FIGHT_LOSE>([this] { OnDecided(); });
  AddCustomEvent<qz::ASK_YIELD>([this](const qz::ASK_YIELD& event) { OnAskingYield(event); });
}

void BattleScene::onExit() {
  BattleSceneBase::onExit();
  // Needed for a battle left before its verdict; after one, OnDecided has already set this gap.
  g_Net->SetHeartbeatGap(qz::Rules().HB_GAP_NORMAL);
}

void BattleScene::Update(double dt) {
  BattleSceneBase::Update(dt);
  // Start or OnDecided may have removed the layer by now, whichever came first, so it is tested on
  // each frame.
  if (waitingLayer_) waitingLayer_->UpdateProgress(GetDriver().GetSyncProgress());
}

void BattleScene::Start() {
  BattleSceneBase::Start();
  waitingLayer_.Remove();
}

// The server may stop its turns once a King has fallen, which is no fault of the link.
void BattleScene::OnWaitingForTurns(bool waiting) {
  waitingBuffLayer_->SetWaiting(waiting && !battle_.outcome.GetLoser());
}

// The verdict may come before this client has caught up.
void BattleScene::OnDecided() {
  waitingLayer_.Remove();
  waitingBuffLayer_->SetWaiting(false);
  g_Net->SetHeartbeatGap(qz::Rules().HB_GAP_NORMAL);
}

void BattleScene::OnAskingYield(const qz::ASK_YIELD& event) {
  // The event concerns only the asker's teammate; for anyone else it ends here.
  if (qz::GetTeamatePlayerId(event.playerId) != battle_.room.playerId) return;
  if (event.ask) {
    g_MC->OpenModule(screen::AskYield{});
  } else {
    qz::alert(qz::w("a00264"));
  }
}

}  // namespace client
