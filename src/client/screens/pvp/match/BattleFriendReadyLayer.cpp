/*
 * Runs both sides of a duel, told apart by bSend_: the challenger sends the challenge on entry,
 * the challenged player gets buttons to accept or decline. The reply handlers are registered
 * before the matching requests go out, so that no reply comes too early for them. A failed reply
 * to the challenge or the answer closes the layer, as does a push that calls the duel off, while
 * accepting leaves it open.
 */
#include "client/screens/pvp/match/BattleFriendReadyLayer.h"

#include "client/net/NetManager.h"
#include "client/player/Replies.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/FriendProto.pb.h"

namespace client {
namespace {

using qz::RequestID;

enum class Answer { Off = 0, Accept = 1 };

void SendAnswer(Answer answer) {
  war::FriendBattleResultRequest request;
  request.set_result(qz::ToInt(answer));
  g_Net->Send<RequestID::FriendFightReply>(request);
}

}  // namespace

void BattleFriendReadyLayer::onEnter() {
  MatchLayer::onEnter();
  Hold(g_Net->Register<RequestID::FriendFight>([this](const war::FriendBattleResponse& reply) {
    if (!CheckSuccess(reply.state())) close();
  }));
  Hold(g_Net->Register<RequestID::FriendFightReply>(
      [this](const war::FriendBattleResultResponse& reply) {
        if (!CheckSuccess(reply.state())) close();
      }));
  Hold(g_Net->Register<RequestID::FriendFightReplyPush>(
      [this](const war::FriendBattleResultAnswerResponse& push) {
        if (qz::Is(push.result(), Answer::Off)) OnCalledOff();
      }));
  if (bSend_) {
    Challenge();
  } else {
    AskPlayer();
  }
  // The friend may have changed portraits since the list was read.
  Hold(g_Net->Register<RequestID::GetFriends>([this] { ShowFriend(friendId_); }));
  g_Net->Send<RequestID::GetFriends>();
}

void BattleFriendReadyLayer::Challenge() {
  ShowFriend(friendId_);
  Find<Label>("Text_1").SetText(qz::w("a00133"));
  Find<Label>("Text_loading").SetText(qz::w("a00134"));
  war::FriendBattleRequest request;
  request.set_fid(friendId_);
  g_Net->Send<RequestID::FriendFight>(request);
}

void BattleFriendReadyLayer::AskPlayer() {
  ShowInvitation(qz::w("a00118"), friendId_);
  qz::BtnAddTouch(Find<Button>("Button_cancel"), [this] { OnCancelBtnPressed(); });
  qz::BtnAddTouch(Find<Button>("Button_confirm"), [] { SendAnswer(Answer::Accept); });
}

void BattleFriendReadyLayer::OnCancelBtnPressed() {
  // The two sides cancel with different buttons; disabling the right one keeps a second tap from
  // sending Off again.
  Find<Button>(bSend_ ? "Button_connect" : "Button_cancel").SetEnabled(false);
  SendAnswer(Answer::Off);
  // The answer is written out before the layer closes, as this also runs when the app goes to the
  // background.
  g_Net->WriteNow();
  close();
}

void BattleFriendReadyLayer::OnCalledOff() {
  qz::alert(qz::w(bSend_ ? "a00136" : "a00137"));
  close();
}

}  // namespace client
