/*
 * Carries a waiting screen from the server's match push to the battle loader. The push fills
 * params_ with the room and its players; then come the own units and, if the user's status is not
 * Idle, the turns of the running battle. stage_ tells which reply is awaited, and the handlers
 * drop what arrives in another stage.
 */
#include "client/screens/pvp/match/MatchLayer.h"

#include <algorithm>

#include "client/battle/BattleScreens.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

using qz::RequestID;

// One waiting screen may lie over another; the first to hear of a room tells the rest to let go.
struct MATCH_TAKEN {};

// Time to read a toast before the battle's loader takes the screen away.
constexpr double kReadingSeconds = 1.5;

}  // namespace

void MatchLayer::onEnter() {
  WaitingBox::onEnter();
  qz::BtnAddTouch(Find<Button>("Button_connect"), [this] { OnCancelBtnPressed(); });
  Hold(g_Net->Register<RequestID::MatchSuccess>(
      std::bind_front(&MatchLayer::MatchSuccessRes, this)));
  Hold(g_Net->Register<RequestID::RefreshUnit>(std::bind_front(&MatchLayer::GetUnitRes, this)));
  Hold(g_Net->Register<RequestID::GameReconnect>(
      std::bind_front(&MatchLayer::OnReconnectRes, this)));
  // IsMatched then holds on the screens that let go, so they ignore further match pushes.
  AddCustomEvent<MATCH_TAKEN>([this] { stage_ = Stage::HandedOver; });
}

std::vector<int> MatchLayer::GetArenaLineup() const {
  const auto& lineup = g_User->GetArenaData().position;
  return {lineup.begin(), lineup.end()};
}

// A screen that has closed, as after a cancel the server took, leads into no battle.
void MatchLayer::MatchSuccessRes(const war::MatchSuccessResponse& push) {
  if (IsMatched() || IsClosed()) return;
  // This screen listens for the event too, so its own stage is set afterwards. In the reverse
  // order HandedOver would replace FetchingUnits, and the reply with the units would be dropped.
  qz::dispatchEvent(MATCH_TAKEN{});
  stage_ = Stage::FetchingUnits;
  params_.roomType = static_cast<qz::RoomType>(push.type());
  params_.roomId = push.room_id();
  params_.vPlayerData.assign(push.arenaprotos().begin(), push.arenaprotos().end());
  std::ranges::stable_sort(params_.vPlayerData, {}, &war::BattleArenaProto::stand);

  if (params_.roomType == qz::RoomType::Arena) return TakeUnits(GetArenaLineup());
  war::GetRoelsRequest currentOffer;
  currentOffer.set_refresh(0);
  g_Net->Send<RequestID::RefreshUnit>(currentOffer);
}

void MatchLayer::GetUnitRes(const war::GetRolesResponse& reply) {
  if (stage_ != Stage::FetchingUnits) return;
  std::vector<int> units;
  for (const war::RoleProto& role : reply.roles()) units.push_back(role.role_id());
  TakeUnits(std::move(units));
}

void MatchLayer::TakeUnits(std::vector<int> units) {
  params_.vUnits = std::move(units);
  // A status other than Idle means a battle to rejoin, whose turns must be in params_ before the
  // loader starts.
  if (g_User->GetStatus() == qz::BattleState::Idle) return StartLoader();
  g_User->SetStatus(qz::BattleState::Idle);
  stage_ = Stage::FetchingTurns;
  g_Net->Send<RequestID::GameReconnect>();
}

void MatchLayer::OnReconnectRes(const war::ReconnectedResponse& reply) {
  if (stage_ != Stage::FetchingTurns) return;
  params_.battleData = reply;
  StartLoader();
}

void MatchLayer::TellBeforeTheBattle(const std::string& text) {
  qz::alert(text);
  toldSomething_ = true;
}

void MatchLayer::StartLoader() {
  stage_ = Stage::HandedOver;
  if (!toldSomething_) {
    g_MC->RunScene(screen::Battle{std::move(params_)});
    return;
  }
  After(kReadingSeconds, [this] {
    // The screen may have closed within the 1.5 seconds, and then no battle may open.
    if (!IsClosed()) g_MC->RunScene(screen::Battle{std::move(params_)});
  });
}

}  // namespace client
