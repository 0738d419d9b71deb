#include "client/battle/result/Requests.h"

#include "client/app/EventDispatcher.h"
#include "client/app/Events.h"
#include "client/app/ModuleControl.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "protocol/pb/UserProto.pb.h"

namespace client {

Token SendUntilAnswered(std::function<void()> send) {
  send();
  return EventDispatcher::GetInstance().AddEventListener<qz::JOIN_GAME>(std::move(send));
}

void LeaveBattle(Node& owner) {
  // A practice battle started before any login has no server to answer and no menu to go back to.
  if (!g_User->DidGetAllData()) {
    g_MC->RunScene(screen::Clear{qz::SceneType::Login});
    return;
  }
  owner.Hold(
      g_Net->Register<qz::RequestID::PVEStateUpdate>([] { g_MC->RunScene(screen::Clear{}); }));
  owner.Hold(SendUntilAnswered([] {
    war::ModifyUserStatusRequest idle;
    idle.set_status(qz::ToInt(qz::BattleState::Idle));
    g_Net->Send<qz::RequestID::PVEStateUpdate>(idle);
  }));
}

}  // namespace client
