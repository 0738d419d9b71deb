/*
 * Queues a team of two for a 2v2 battle: the leader's screen sends the request, the other merely
 * counts as queued, and both listen for a member leaving the team.
 */
#include "client/screens/pvp/match/BattleTeamReadyLayer.h"

#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "protocol/pb/FriendProto.pb.h"

namespace client {

void BattleTeamReadyLayer::onEnter() {
  QueueLayer::onEnter();
  Hold(g_Net->Register<qz::RequestID::QuitTeam>(
      std::bind_front(&BattleTeamReadyLayer::SendQuitTeamResponse, this)));
  if (isMaster_) {
    SendMatchReq();
  } else {
    SetMatching();
  }
}

// Whoever left, the team is no longer whole.
void BattleTeamReadyLayer::SendQuitTeamResponse(const war::ExitTeamResponse& reply) {
  if (CheckSuccess(reply.state())) close();
}

int BattleTeamReadyLayer::GetSignedCount() const {
  return g_User->GetBattleData(qz::BattleKind::Double).num;
}

// The extra state keeps the leader's start from closing the partner's screen as an error.
bool BattleTeamReadyLayer::KeepsWaiting(int state) const {
  return state == kLeaderStarted || QueueLayer::KeepsWaiting(state);
}

}  // namespace client
