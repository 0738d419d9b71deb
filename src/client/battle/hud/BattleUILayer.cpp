/*
 * Adds to the played battle's interface what comes from other players and the server: chat bubbles
 * and a refreshed offer of soldiers.
 */
#include "client/battle/hud/BattleUILayer.h"

#include "client/battle/BattleSession.h"
#include "client/battle/hud/controls/SoldierTray.h"
#include "client/battle/hud/panels/ChatBubble.h"
#include "client/net/NetManager.h"
#include "protocol/pb/RoleProto.pb.h"
#include "rules/Players.h"

namespace client {

void BattleUILayer::onEnter() {
  PlayerUILayer::onEnter();
  // Shows the slots for the first preparation, with no wave behind it to reward.
  ShowWavePrepare(false);
  // The handler captures this layer, so its registration must not outlive it.
  Hold(g_Net->Register<qz::RequestID::RefreshUnit>(
      [this](const war::GetRolesResponse& reply) { RefreshUnitRes(reply); }));
}

void BattleUILayer::AddListeners() {
  PlayerUILayer::AddListeners();
  AddCustomEvent<qz::SHOW_CHAT>([this](const qz::SHOW_CHAT& chat) { OnShowChatEvent(chat); });
}

void BattleUILayer::RefreshUnitRes(const war::GetRolesResponse& reply) {
  std::vector<int> offer;
  for (const auto& role : reply.roles()) offer.push_back(role.role_id());
  // Replaces the whole offer, and does so before the tray is told to show it.
  qz::gdMng->seat.SetCampRole(std::move(offer));
  soldierTray->ShowOffer();
}

void BattleUILayer::OnShowChatEvent(const qz::SHOW_CHAT& chat) {
  if (!qz::gdMng->players.Has(chat.playerId)) return;
  const bool fromOwnSide = qz::GetWorldByPlayerId(chat.playerId) == qz::gdMng->room.selfWorld;
  // Opponents' faces are shown but their words are not. Without a seat selfWorld is empty and
  // equals no side, so just faces pass.
  if (fromOwnSide || chat.type == qz::ChatType::Face) {
    ShowChatBubble(GetPortraitNode(chat.playerId), chat);
  }
}

}  // namespace client
