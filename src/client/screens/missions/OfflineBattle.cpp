/*
 * Reports the start to the server under the Matching status, sent before the scene changes, and
 * moves the parameters into the battle scene.
 */
#include "client/screens/missions/OfflineBattle.h"

#include "client/app/ModuleControl.h"
#include "client/battle/BattleScreens.h"
#include "client/net/NetManager.h"
#include "protocol/pb/UserProto.pb.h"

namespace client {

void StartOfflineBattle(battle::LoadingParams params) {
  war::ModifyUserStatusRequest request;
  request.set_status(qz::ToInt(qz::BattleState::Matching));
  g_Net->Send<qz::RequestID::PVEStateUpdate>(request);
  g_MC->RunScene(screen::Battle{std::move(params)});
}

}  // namespace client
