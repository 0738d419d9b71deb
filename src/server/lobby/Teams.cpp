/*
 * Keeps two maps in step: the teams by id, and each member's team id. Admit and Release are where
 * membership changes, and both call Keep first so that the maps can be restored together. The
 * first member is the leader, which Join, Quit and Invite rely on.
 */
#include "server/lobby/Teams.h"

#include "protocol/pb/FriendProto.pb.h"
#include "server/Game.h"
#include "server/Lists.h"

namespace server {
namespace {

using qz::ErrorCode;
using qz::RequestID;

constexpr std::size_t kTeamSize = 2;

}  // namespace

int Teams::Create(int leader) {
  Quit(leader);
  Admit(leader, ++lastId_);
  return lastId_;
}

void Teams::Invite(int leader, int guest) {
  const PlayerRecord& record = game_.players.Get(leader);
  // Comparing with a list of the leader alone rules out three cases at once: no team, a team that
  // is already full, and an inviter who is only a guest.
  if (MembersWith(leader) != std::vector{leader} || !Contains(record.friends(), guest) ||
      game_.presence.StatusOf(guest) != qz::FriendStatus::OnLine) {
    return;
  }
  const int teamId = teamOf_.at(leader);
  Keep();
  teams_.at(teamId).invited.insert(guest);

  war::InviteTeamResponse invitation;
  invitation.set_invite_uid(record.user().uid());
  invitation.set_team_id(teamId);
  game_.sessions.Send<RequestID::InviteTeam>(guest, invitation);
}

ErrorCode Teams::Join(int player, int teamId) {
  const auto found = teams_.find(teamId);
  if (found == teams_.end() || !found->second.invited.contains(player)) {
    return ErrorCode::E_4002;  // the invitation has lapsed
  }
  const Team& team = found->second;
  const int leader = team.members.front();
  if (teamOf_.contains(player)) return ErrorCode::IN_TEAM;
  if (team.members.size() == kTeamSize) return ErrorCode::E_4003;  // full
  if (game_.rooms.IsPlaying(player)) return ErrorCode::IN_BATTLE;
  // The leader may have begun a search alone since sending the invitation, and that ticket holds
  // only the leader.
  if (game_.matchmaker.IsQueued(player) || game_.matchmaker.IsQueued(leader)) {
    return ErrorCode::MATCHED;
  }
  Admit(player, teamId);

  war::JoinTeamResponse joined;
  joined.set_state(qz::ToInt(ErrorCode::SUCCESS));
  // `team` refers to the stored team, so after Admit it includes the newcomer: leader 7 joined by
  // 9 sends 7, 9.
  joined.mutable_uid()->Add(team.members.begin(), team.members.end());
  game_.sessions.Send<RequestID::JoinTeam>(leader, joined);
  return ErrorCode::SUCCESS;
}

void Teams::Quit(int player) {
  const std::vector<int> members = MembersWith(player);
  if (members.empty()) return;
  // The search ends while the team is still whole, since the ticket was made for the whole party.
  game_.matchmaker.Dequeue(player);

  war::ExitTeamResponse left;
  left.set_state(qz::ToInt(ErrorCode::SUCCESS));
  left.set_uid(player);
  for (const int member : members) {
    if (member != player) game_.sessions.Send<RequestID::QuitTeam>(member, left);
  }
  if (player == members.front()) return Disband(player);
  Release(player);
}

void Teams::Disband(int player) {
  // MembersWith returns a copy, so Release can shrink the stored list during the loop.
  for (const int member : MembersWith(player)) Release(member);
}

std::vector<int> Teams::MembersWith(int player) const {
  const auto found = teamOf_.find(player);
  return found == teamOf_.end() ? std::vector<int>() : teams_.at(found->second).members;
}

void Teams::Admit(int player, int teamId) {
  Keep();
  // For a new id from Create this also makes the team.
  teams_[teamId].members.push_back(player);
  teamOf_[player] = teamId;
  game_.presence.Begin(player, Pursuit::Team);
}

void Teams::Release(int player) {
  Keep();
  // The player must be in a team, as an empty node has no value to give.
  const int teamId = teamOf_.extract(player).mapped();
  std::vector<int>& members = teams_.at(teamId).members;
  Erase(members, player);
  // The invitations go with the team, so a late Join finds nothing and is told that its invitation
  // has lapsed.
  if (members.empty()) teams_.erase(teamId);
  game_.presence.End(player, Pursuit::Team);
}

void Teams::Keep() { game_.undo.Keep(kept_, teams_, teamOf_); }

}  // namespace server
