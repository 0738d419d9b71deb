/*
 * Turns server pushes into at most one waiting invitation: challenges and team invitations go
 * through Keep, which overwrites whatever waits, and a duel answer can clear it.
 */
#include "client/player/Invitations.h"

#include "client/app/Events.h"
#include "protocol/pb/FriendProto.pb.h"

namespace client {

Invitations::Invitations() {
  handlers_.Add<qz::RequestID::FriendFightPush>(this, &Invitations::OnChallenge);
  handlers_.Add<qz::RequestID::FriendFightReplyPush>(this, &Invitations::OnDuelAnswer);
  handlers_.Add<qz::RequestID::InviteTeam>(this, &Invitations::OnInviteTeam);
}

void Invitations::OnChallenge(const war::FriendBattleAnswerResponse& push) {
  Keep({.kind = Invitation::Kind::Duel, .from = push.fid()});
}

// A waiting team invitation stays, and so does a duel when the result is not 0.
void Invitations::OnDuelAnswer(const war::FriendBattleResultAnswerResponse& push) {
  // The challenger withdrew before the challenge could be shown.
  if (push.result() == 0 && invitation_ && invitation_->kind == Invitation::Kind::Duel)
    invitation_.reset();
}

void Invitations::OnInviteTeam(const war::InviteTeamResponse& push) {
  Keep({.kind = Invitation::Kind::Team, .from = push.invite_uid(), .team_id = push.team_id()});
}

void Invitations::Keep(Invitation invitation) {
  // Stored before INVITED goes out, so that a listener can call TakeInvitation at once.
  invitation_ = std::move(invitation);
  qz::dispatchEvent(qz::INVITED{});
}

}  // namespace client
