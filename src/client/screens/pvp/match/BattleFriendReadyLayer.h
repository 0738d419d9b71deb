// A duel between friends: the challenger waits here, and the challenged player answers here.
#pragma once

#include "client/app/Screens.h"
#include "client/screens/pvp/match/MatchLayer.h"

namespace client {

class BattleFriendReadyLayer final : public MatchLayer {
 public:
  explicit BattleFriendReadyLayer(const screen::BattleFriendReady& request)
      : MatchLayer(request.kId, qz::RoomType::Friend),
        bSend_(request.bSend),
        friendId_(request.fid) {}

 private:
  void onEnter() override;
  void OnCancelBtnPressed() override;
  void OnBackground() override { OnCancelBtnPressed(); }

  void Challenge();
  void AskPlayer();
  void OnCalledOff();

  bool bSend_;
  std::string friendId_;
};

}  // namespace client
