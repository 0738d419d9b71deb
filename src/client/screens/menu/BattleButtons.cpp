/*
 * Runs the menu's online battle buttons and the wait for a 2v2 room. The constructor sets the
 * locks and registers for the server's answer, but taps do nothing until Activate() binds them. A
 * tap on 2v2 sends the request and starts a spinner and a timer; the answer ends both, and a
 * time-out ends the spinner with an alert.
 */
#include "client/screens/menu/BattleButtons.h"

#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/pvp/Modes.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/FriendProto.pb.h"

namespace client {
namespace {

constexpr const char* kArenaButton = "Button_arena";
constexpr const char* kCoopButton = "Button_battle_2";
constexpr const char* kTeamTimeout = "team";
constexpr double kTeamTimeoutSeconds = 10;

// The connection is tested at each tap, not when the button is bound; a tap without one is
// dropped.
std::function<void()> WhileConnected(std::function<void()> action) {
  return [action = std::move(action)] {
    if (g_Net->IsConnected()) action();
  };
}

}  // namespace

BattleButtons::BattleButtons(Node& layout) : layout_(layout) {
  ShowOpen(kArenaButton, g_User->IsArenaOpen());
  ShowOpen(kCoopButton, g_User->IsCoopOpen());

  // An answer that comes after the time-out still opens the room.
  Hold(g_Net->Register<qz::RequestID::CreateTeam>([this](const war::CreateTeamResponse& reply) {
    // Comes before the check of the reply, so that a refusal also ends the wait and no time-out
    // alert follows it.
    StopWaiting();
    if (!reply.has_team_id()) return qz::alertErrorMsg(qz::ErrorCode::FAIL);
    g_MC->OpenModule(screen::TeamReadyRoom{.isMaster = true, .team_id = reply.team_id()});
  }));
}

void BattleButtons::Activate() {
  qz::BtnAddTouch(layout_.Find<Button>("Button_battle"),
                  WhileConnected([] { g_MC->OpenModule(screen::BattleReady{}); }));
  qz::BtnAddTouch(layout_.Find<Button>(kArenaButton), WhileConnected([this] { EnterArena(); }));
  qz::BtnAddTouch(layout_.Find<Button>(kCoopButton), WhileConnected([this] { EnterCoop(); }),
                  qz::ButtonEffectType::Round);
}

void BattleButtons::EnterArena() {
  const bool open = CheckArenaOpen();
  if (open) g_MC->OpenModule(screen::Arena{});
  // Redrawn on either outcome, since the hours may have begun or ended after the menu was built.
  ShowOpen(kArenaButton, open);
}

void BattleButtons::EnterCoop() {
  const bool open = g_User->IsCoopOpen();
  if (open) {
    CreateTeam();
  } else {
    qz::alert(fmt::format("2V2合作模式于每天{}点至{}点期间开启，请于开放时间内击进入",
                          qz::Rules().COOP_OPEN_TIME, qz::Rules().COOP_CLOSE_TIME),
              /*isError=*/true);
  }
  ShowOpen(kCoopButton, open);
}

void BattleButtons::CreateTeam() {
  g_Net->Send<qz::RequestID::CreateTeam>();
  spinner_.Start(DelayedSpinner::kScreenDelay, qz::ZORDER::Pause);
  const auto giveUp = [this] {
    spinner_.Stop();
    qz::alert("请求创建队伍超时", /*isError=*/true);
  };
  // The timer has a name so that StopWaiting() can cancel it when the answer arrives first.
  After(kTeamTimeoutSeconds, giveUp, kTeamTimeout);
}

void BattleButtons::StopWaiting() {
  CancelTimer(kTeamTimeout);
  spinner_.Stop();
}

void BattleButtons::ShowOpen(std::string_view button, bool open) {
  layout_.Find<Button>(button).SetDimmed(!open).Find("Image_lock").SetVisible(!open);
}

}  // namespace client
