/*
 * Sends the match request as soon as QueueLayer has done its own entry work, and gives the run's
 * wins as the signed count.
 */
#include "client/screens/pvp/match/BattleArenaReadyLayer.h"

#include "client/player/UserDataManager.h"
#include "engine/widget/Button.h"

namespace client {

void BattleArenaReadyLayer::onEnter() {
  QueueLayer::onEnter();
  SendMatchReq();
}

int BattleArenaReadyLayer::GetSignedCount() const { return g_User->GetArenaData().win; }

void BattleArenaReadyLayer::LockCancelButton() { Find<Button>("Button_connect").SetEnabled(false); }

}  // namespace client
