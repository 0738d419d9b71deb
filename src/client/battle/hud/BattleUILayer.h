// The interface of network battles and missions.
#pragma once

#include "client/battle/hud/PlayerUILayer.h"

namespace war {
class GetRolesResponse;
}  // namespace war

namespace client {

class BattleUILayer final : public PlayerUILayer {
 private:
  void onEnter() override;
  void AddListeners() override;

  void RefreshUnitRes(const war::GetRolesResponse& reply);
  void OnShowChatEvent(const qz::SHOW_CHAT& chat);
};

}  // namespace client
