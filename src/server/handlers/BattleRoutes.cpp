// The messages of a battle, handed to the sender's room.
#include "server/battle/Room.h"
#include "server/handlers/Handlers.h"

namespace server {
namespace {

using qz::RequestID;

// A game can be in a battle that is gone, as after a restart of the server. A verdict, which counts
// for nothing here, is its only way out.
void Dismiss(const Call& call) {
  war::BattleResultResponse verdict;
  war::BattleResultProto& result = *verdict.add_result();
  result.set_uid(call.player);
  result.set_state(qz::ToInt(qz::GameState::Lose));
  call.game.sessions.Send<RequestID::GameResult>(call.player, verdict);
}

Room* RoomOf(const Call& call) { return call.game.rooms.Find(call.player); }

void GameReady(const Call& call, const war::ReadyRequest& request) {
  if (Room* room = RoomOf(call)) room->Ready(call.player, request.room_id());
}

void GameLogic(const Call& call, const war::BattleRequest& request) {
  if (Room* room = RoomOf(call)) room->Submit(call.player, request);
}

void GameReconnect(const Call& call, const war::NoBody&) {
  if (Room* room = RoomOf(call)) return room->Reconnect(call.player);
  call.game.sessions.Send<RequestID::GameReconnect>(call.player);
  Dismiss(call);
}

void GameResult(const Call& call, const war::BattleResultRequest& request) {
  if (Room* room = RoomOf(call)) return room->Report(call.player, request);
  Dismiss(call);
}

war::GetRolesResponse RefreshUnit(const Call& call, const war::GetRoelsRequest& request) {
  war::GetRolesResponse response;
  if (Room* room = RoomOf(call)) {
    for (const int unit : room->Offer(call.player, request.refresh() != 0)) {
      response.add_roles()->set_role_id(unit);
    }
  }
  return response;
}

}  // namespace

void AddBattleRoutes(Router& router) {
  router.Add<RequestID::GameReady>(GameReady);
  router.Add<RequestID::GameLogic>(GameLogic);
  router.Add<RequestID::GameReconnect>(GameReconnect);
  router.Add<RequestID::GameResult>(GameResult);
  router.Add<RequestID::RefreshUnit>(RefreshUnit);
}

}  // namespace server
