// Waits, above the team's room, for the opponents of a 2v2 battle. The leader queues for both.
#pragma once

#include "client/app/Screens.h"
#include "client/screens/pvp/match/QueueLayer.h"

namespace war {
class ExitTeamResponse;
}

namespace client {

class BattleTeamReadyLayer final : public QueueLayer {
 public:
  explicit BattleTeamReadyLayer(const screen::BattleTeamReady& request)
      : QueueLayer(request.kId, qz::RoomType::Double), isMaster_(request.isMaster) {}

 private:
  void onEnter() override;
  void SendQuitTeamResponse(const war::ExitTeamResponse& reply);
  int GetSignedCount() const override;
  bool KeepsWaiting(int state) const override;
  // The room below tells the player.
  void OnLostConnect() override { close(); }

  bool isMaster_;
};

}  // namespace client
