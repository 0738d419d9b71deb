/*
 * Enters and leaves the matchmaking queue. SendMatchReq sets bMatching_, which decides what the
 * cancel button does: a queued player sends CancelMatch and waits for the server to agree, while
 * one who is not queued closes the box at once. As soon as IsCommitted holds, neither the button
 * nor a move to the background leaves the queue. The battle's heartbeat gap applies from onEnter
 * to onExit.
 */
#include "client/screens/pvp/match/QueueLayer.h"

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "protocol/PulibcFunc.h"

namespace client {
namespace {

using qz::ErrorCode;
using qz::RequestID;

constexpr double kCancelLockSeconds = 10;

bool IsAlreadyInRoom(int state) {
  return qz::Is(state, ErrorCode::LOADING) || qz::Is(state, ErrorCode::LOADED) ||
         qz::Is(state, ErrorCode::IN_BATTLE);
}

}  // namespace

void QueueLayer::onEnter() {
  MatchLayer::onEnter();
  Hold(g_Net->Register<RequestID::StartMatch>(std::bind_front(&QueueLayer::StartMatchRes, this)));
  Hold(g_Net->Register<RequestID::CancelMatch>(std::bind_front(&QueueLayer::CancelMatchRes, this)));
  AddCustomEvent<qz::LOST_CONNECT>([this] { OnLostConnect(); });
  g_Net->SetHeartbeatGap(qz::Rules().HB_GAP_BATTLE);
}

void QueueLayer::onExit() { g_Net->SetHeartbeatGap(qz::Rules().HB_GAP_NORMAL); }

bool QueueLayer::KeepsWaiting(int state) const {
  return qz::IsSuccess(state) || qz::Is(state, ErrorCode::MATCHED);
}

void QueueLayer::SendMatchReq() {
  // A screen that opened after the link was lost would wait for an answer to a request that never
  // left.
  if (!g_Net->IsConnected()) return OnLostConnect();
  bMatching_ = true;
  war::StartMatchRequest request;
  request.set_type(qz::ToInt(GetMode()));
  request.set_sign(
      qz::Signer().GetSignStr(protocol::StartMatchText(g_User->GetUId(), GetSignedCount())));
  g_Net->Send<RequestID::StartMatch>(request);
}

// Success or MATCHED leaves the screen up, as the room itself arrives with the push that
// MatchLayer handles.
void QueueLayer::StartMatchRes(const war::StartMatchResponse& reply) {
  if (KeepsWaiting(reply.state())) return;
  close();
  qz::alertErrorMsg(reply.state());
}

// The player who asked to leave and is taken in all the same learns why.
void QueueLayer::TellCancelTooLate() { TellBeforeTheBattle(qz::w("pvp_cancel_too_late")); }

void QueueLayer::OnCancelBtnPressed() {
  if (IsCommitted()) return TellCancelTooLate();
  if (bMatching_) {
    SendCancelMatchReq();
  } else {
    close();
  }
}

// Unlike the button, this does not wait for the reply to the cancel request: the box closes at
// once.
void QueueLayer::OnBackground() {
  if (IsCommitted()) return;
  if (bMatching_) SendCancelMatchReq();
  close();
}

void QueueLayer::OnLostConnect() {
  qz::alert(qz::w("a00253"), true);
  close();
}

// A reply does not unlock the button earlier, so after a refused cancel the player waits out the
// rest of the ten seconds.
void QueueLayer::LockCancelButton() {
  auto& button = Find<Button>("Button_connect").SetEnabled(false);
  After(kCancelLockSeconds, [&button] { button.SetEnabled(true); });
}

void QueueLayer::SendCancelMatchReq() {
  LockCancelButton();
  war::FinishMatchRequest request;
  request.set_type(qz::ToInt(GetMode()));
  g_Net->Send<RequestID::CancelMatch>(request);
  g_Net->WriteNow();
}

void QueueLayer::CancelMatchRes(const war::FinishMatchResponse& reply) {
  if (qz::IsSuccess(reply.state())) {
    bMatching_ = false;
    close();
  } else if (IsAlreadyInRoom(reply.state())) {
    TellCancelTooLate();
    // The room exists already, so the screen asks for the match again instead of closing. The
    // toast just shown will delay the loader.
    SendMatchReq();
  } else {
    qz::alertErrorMsg(reply.state());
  }
}

}  // namespace client
