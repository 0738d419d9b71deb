/*
 * Stores a pushed team invitation and announces it with an event.
 */
#include "client/player/TeamInvitations.h"

#include "client/app/Events.h"
#include "protocol/pb/FriendProto.pb.h"

namespace client {

TeamInvitations::TeamInvitations() {
  handlers_.Add<qz::RequestID::InviteTeam>(this, &TeamInvitations::OnInviteTeam);
}

void TeamInvitations::OnInviteTeam(const war::InviteTeamResponse& push) {
  // Stored before the event goes out, so that a listener can take it at once.
  invitation_ = TeamInvitation{.invite_uid = push.invite_uid(), .team_id = push.team_id()};
  qz::dispatchEvent(qz::TEAM_INVITED{});
}

}  // namespace client
