/*
 * Shows the invitation and, once it is confirmed, asks the server to join the team. The room opens
 * on a successful reply and not on the tap, so a refused join never leads into it.
 */
#include "client/screens/pvp/team/TeamInviteLayer.h"

#include "client/net/NetManager.h"
#include "client/player/Replies.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/FriendProto.pb.h"

namespace client {

void TeamInviteLayer::onEnter() {
  WaitingBox::onEnter();
  ShowInvitation("你的好友%s邀请你参加2V2合作模式匹配", invitation_.invite_uid);
  // The friend is to be a partner, not an opponent.
  Find<Sprite>("Image_vs").SetPicture("UI/mainmenu_new/team_battle.png").SetScale(1);
  qz::BtnAddTouch(Find<Button>("Button_cancel"), [this] { close(); });
  qz::BtnAddTouch(Find<Button>("Button_confirm"), [this] { Accept(); });
  Hold(g_Net->Register<qz::RequestID::JoinTeam>(
      [this](const war::JoinTeamResponse& reply) { OnJoinTeam(reply.state()); }));
}

void TeamInviteLayer::Accept() {
  war::JoinTeamRequest request;
  request.set_team_id(invitation_.team_id);
  g_Net->Send<qz::RequestID::JoinTeam>(request);
}

// The dialog stays open after Accept until this reply arrives, and then closes whether or not the
// join succeeded.
void TeamInviteLayer::OnJoinTeam(int state) {
  if (CheckSuccess(state)) {
    qz::alert(qz::w("a00263"));
    g_MC->OpenModule(screen::TeamReadyRoom{.friendId = invitation_.invite_uid});
  }
  close();
}

}  // namespace client
