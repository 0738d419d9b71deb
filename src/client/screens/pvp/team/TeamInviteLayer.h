// A friend's invitation to a 2v2 team. Declining sends nothing.
#pragma once

#include "client/app/Screens.h"
#include "client/screens/pvp/match/WaitingBox.h"

namespace client {

class TeamInviteLayer final : public WaitingBox {
 public:
  explicit TeamInviteLayer(const screen::TeamInvite& invitation)
      : WaitingBox(invitation.kId, qz::RoomType::Double), invitation_(invitation) {}

 private:
  void onEnter() override;
  void OnBackground() override { close(); }
  void Accept();
  void OnJoinTeam(int state);

  screen::TeamInvite invitation_;
};

}  // namespace client
