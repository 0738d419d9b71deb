#include "client/battle/ServerLink.h"

#include "battle/GameDataManager.h"
#include "client/app/EventDispatcher.h"
#include "client/app/Events.h"
#include "client/app/Services.h"
#include "client/net/NetManager.h"
#include "protocol/PulibcFunc.h"
#include "protocol/pb/BattleProto.pb.h"

namespace client {

using qz::RequestID;

namespace {

// The server plays the battle through before it answers; a verdict slower than this is waited for
// under the spinner, so that the finished battle does not look hung.
constexpr double kVerdictPatienceSeconds = 1;

}  // namespace

ServerLink::ServerLink(battle::GameDataManager& battle) : battle_(battle) {
  battle_.SetLink(this);
  turns_ = g_Net->Register<RequestID::GameLogic>(
      [this](const war::BattleResponse& turn) { battle_.OnGameLogicRes(turn); });
  verdict_ = g_Net->Register<RequestID::GameResult>([this](const war::BattleResultResponse& reply) {
    resultResend_ = {};
    verdictWait_.Stop();
    battle_.OnGameResult(reply);
  });
}

ServerLink::~ServerLink() { battle_.SetLink(nullptr); }

void ServerLink::SendGameLogic(const war::BattleRequest& request) {
  g_Net->Send<RequestID::GameLogic>(request);
}

// A report that a lost link swallows would leave the player on a battle that has ended.
void ServerLink::SendGameResult(qz::GameState state, const std::string& textToSign) {
  war::BattleResultRequest request;
  request.set_state(qz::ToInt(state));
  request.set_sign(qz::Signer().GetSignStr(textToSign));
  // The battle's length, as its result screen shows it, for the list of recorded battles.
  request.set_turn(battle_.turns.GetLockStepTurnID());
  const auto send = [request] { g_Net->Send<RequestID::GameResult>(request); };
  send();
  resultResend_ = EventDispatcher::GetInstance().AddEventListener<qz::JOIN_GAME>(send);
  verdictWait_.Start(kVerdictPatienceSeconds, qz::ZORDER::Pause);
}

void ServerLink::SendGameReconnect() { g_Net->Send<RequestID::GameReconnect>(); }

}  // namespace client
