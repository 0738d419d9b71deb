// The way into a battle: queues, teams and duels.
#include "protocol/pb/FriendProto.pb.h"
#include "server/battle/Loadout.h"
#include "server/battle/Room.h"
#include "server/handlers/Handlers.h"
#include "server/player/ArenaRules.h"

namespace server {
namespace {

using qz::ErrorCode;
using qz::RequestID;
using qz::RoomType;

constexpr int kLeaderStarted = 2;  // the StartMatch state that takes a team member along
// Any other result in FriendFightReply calls the duel off.
constexpr int kAccept = 1;

// A game that never saw its last battle end, as when it lost its link on the way in, still signs
// the count from before. Refusing that would log its player out.
bool IsSigned(const Call& call, RoomType type, const std::string& sign) {
  const PlayerRecord& record = call.Record();
  // The arena signs its count of wins, while the other types sign the number of battles in the
  // stats of their kind.
  const int count =
      type == RoomType::Arena ? record.arena().win() : StatsOf(record, KindOf(type)).num();
  const auto signs = [&](int known) {
    return call.game.signer.Verify(protocol::StartMatchText(record.user().uid(), known), sign);
  };
  // With 12 on record, a signature over 12 or over 11 passes and one over 10 does not.
  return signs(count) || signs(count - 1);
}

// Tells whether the queue of this type is open to the player now. Single has no condition, Double
// has opening hours, and Arena has hours as well as a condition on the player's record.
bool MayQueue(const Call& call, RoomType type) {
  const qz::Constants& constants = call.Constants();
  const qz::TimeStamp now = call.game.calendar.Now();
  switch (type) {
    case RoomType::Single:
      return true;
    case RoomType::Double:
      return qz::IsWithinServerHours(now, constants.COOP_OPEN_TIME, constants.COOP_CLOSE_TIME);
    case RoomType::Arena:
      return MayFightInArena(call.Record()) &&
             qz::IsWithinServerHours(now, constants.ARENA_OPEN_TIME, constants.ARENA_CLOSE_TIME);
    // Room types without a queue end here, as do numbers from the request that name no type at
    // all.
    default:
      return false;
  }
}

// Sends `state` to the party except the caller, whose own answer comes from the route. A party of
// one therefore sends nothing.
template <RequestID Id>
void TellPartners(const Call& call, const std::vector<int>& party, int state) {
  protocol::Response<Id> message;
  message.set_state(state);
  for (const int member : party) {
    if (member != call.player) call.game.sessions.Send<Id>(member, message);
  }
}

ErrorCode StartMatch(const Call& call, const war::StartMatchRequest& request) {
  Game& game = call.game;
  const auto type = static_cast<RoomType>(request.type());
  if (!IsSigned(call, type, request.sign())) return ErrorCode::VERIFY_ABNORMAL;
  // A player whose battle is still running is put back into its room instead of a queue. This
  // comes before MayQueue, so a return works even after the opening hours have ended.
  if (game.rooms.IsPlaying(call.player)) {
    game.rooms.Find(call.player)->Enter(call.player);
    return ErrorCode::SUCCESS;
  }
  if (game.matchmaker.IsQueued(call.player)) return ErrorCode::MATCHED;
  if (!MayQueue(call, type)) return ErrorCode::FAIL;

  // Only Double is played as a team. For the other types the player leaves the team first, so that
  // partners are not drawn into the queue.
  if (type != RoomType::Double) game.teams.Quit(call.player);
  std::vector<int> party = game.teams.MembersWith(call.player);
  // A player without a team queues as a party of one.
  if (party.empty()) party = {call.player};
  // The first member is the leader, and only the leader may start the match for the team.
  if (party.front() != call.player) return ErrorCode::IN_TEAM;
  // Partners are told before the party is queued, so this notice goes out ahead of whatever
  // queueing sets off.
  TellPartners<RequestID::StartMatch>(call, party, kLeaderStarted);
  game.matchmaker.Enqueue(type, party);
  return ErrorCode::SUCCESS;
}

ErrorCode CancelMatch(const Call& call, const war::FinishMatchRequest&) {
  // Once a room is loading or in battle it is too late to cancel, and the two codes tell the game
  // which of the two it is.
  const qz::BattleState state = call.game.rooms.StateOf(call.player);
  if (state == qz::BattleState::Loading) return ErrorCode::LOADING;
  if (state == qz::BattleState::InBattle) return ErrorCode::IN_BATTLE;
  // Dequeue gives back the party it took out, so the partners learn that their search has ended
  // too. The caller gets SUCCESS whether or not anything was queued.
  TellPartners<RequestID::CancelMatch>(call, call.game.matchmaker.Dequeue(call.player),
                                       qz::ToInt(ErrorCode::SUCCESS));
  return ErrorCode::SUCCESS;
}

ErrorCode PVEStateUpdate(const Call& call, const war::ModifyUserStatusRequest& request) {
  // Idle ends the offline battle, and any other status counts as beginning one. Only a beginning
  // tells the rooms that the player has moved on.
  if (qz::Is(request.status(), qz::BattleState::Idle)) {
    call.game.presence.End(call.player, Pursuit::OfflineBattle);
  } else {
    call.game.presence.Begin(call.player, Pursuit::OfflineBattle);
    call.game.rooms.OnMovedOn(call.player);
  }
  return ErrorCode::SUCCESS;
}

war::CreateTeamResponse CreateTeam(const Call& call, const war::NoBody&) {
  war::CreateTeamResponse response;
  response.set_team_id(call.game.teams.Create(call.player));
  return response;
}

// Not answered: a game takes any message of this id for an invitation to itself.
void InviteTeam(const Call& call, const war::InviteTeamRequest& request) {
  // A set, so an account listed twice is invited once. Accounts that are not found are skipped
  // without a word to the sender.
  std::set<int> guests;
  for (const std::string& account : request.uid()) {
    if (const auto guest = call.game.players.FindByAccount(account)) guests.insert(*guest);
  }
  for (const int guest : guests) call.game.teams.Invite(call.player, guest);
}

ErrorCode JoinTeam(const Call& call, const war::JoinTeamRequest& request,
                   war::JoinTeamResponse& response) {
  const ErrorCode state = call.game.teams.Join(call.player, request.team_id());
  // Filled in after Join whatever its result, so on success the list includes the new member.
  // After a refusal it shows the team the player is in at that moment, if there is one.
  for (const int member : call.game.teams.MembersWith(call.player)) response.add_uid(member);
  return state;
}

// Succeeds for a player without a team as well, and names the caller as the one who left.
ErrorCode QuitTeam(const Call& call, const war::NoBody&, war::ExitTeamResponse& response) {
  call.game.teams.Quit(call.player);
  response.set_uid(call.player);
  return ErrorCode::SUCCESS;
}

ErrorCode FriendFight(const Call& call, const war::FriendBattleRequest& request) {
  const std::optional<int> other = call.game.players.FindByAccount(request.fid());
  // An unknown account is answered here; otherwise the code from Challenge is the answer.
  return other ? call.game.duels.Challenge(call.player, *other) : ErrorCode::NO_FRIEND;
}

ErrorCode FriendFightReply(const Call& call, const war::FriendBattleResultRequest& request) {
  if (request.result() == kAccept) return call.game.duels.Accept(call.player);
  call.game.duels.CallOff(call.player);
  return ErrorCode::SUCCESS;
}

}  // namespace

void AddLobbyRoutes(Router& router) {
  router.Add<RequestID::StartMatch>(StartMatch);
  router.Add<RequestID::CancelMatch>(CancelMatch);
  router.Add<RequestID::PVEStateUpdate>(PVEStateUpdate);
  router.Add<RequestID::CreateTeam>(CreateTeam);
  router.Add<RequestID::InviteTeam>(InviteTeam);
  router.Add<RequestID::JoinTeam>(JoinTeam);
  router.Add<RequestID::QuitTeam>(QuitTeam);
  router.Add<RequestID::FriendFight>(FriendFight);
  router.Add<RequestID::FriendFightReply>(FriendFightReply);
}

}  // namespace server
