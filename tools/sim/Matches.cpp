/*
 * Loads battles and plays them through under a Referee. A duel has one battle for both scripts:
 * what they send gathers in a LocalRoom and comes back to the same battle as turns. A replay needs
 * no room, since its turns come in with the loading parameters. In both, a battle that fails to
 * load gives a report with just the error.
 */
#include "sim/Matches.h"

#include "battle/Content.h"
#include "battle/GameDataManager.h"
#include "battle/ai/AIManager.h"
#include "rules/GameTables.h"
#include "sim/LocalRoom.h"
#include "sim/Referee.h"

namespace sim {
namespace {

// The seat number is both uid and stand, so the two players stay distinct even when they come from
// the same action file.
war::BattleArenaProto MakePlayer(const battle::AIFileData& file, int seat) {
  war::BattleArenaProto player;
  player.set_uid(seat);
  player.set_stand(seat);
  player.set_name(file.playerData.name());
  battle::CopyArmy(file.playerData, player);
  return player;
}

void AddScript(battle::GameDataManager& battle, const battle::AIFileData& file, int playerId) {
  battle.AddAI(std::make_unique<battle::AIManager>(battle, file.vActionsData, playerId));
}

}  // namespace

battle::LoadedBattle Load(const battle::Content& content, const battle::LoadingParams& params,
                          const std::optional<war::BattleArenaProto>& user) {
  return battle::LoadBattle(content, content.tables().common.GetConstants(), params, user);
}

battle::LoadedBattle LoadReplay(const battle::Content& content, const Recording& recording) {
  const auto params = battle::MakeReplayParams(content, recording.match, recording.turns);
  if (!params) return {.error = "the action file of its computer opponent cannot be read"};
  return Load(content, *params, std::nullopt);
}

BattleReport PlayDuel(const battle::Content& content, const battle::AIFileData& left,
                      const battle::AIFileData& right, int roomId, Recording* recording) {
  // The client of a mirror room reports for both players, so one battle is enough.
  const battle::LoadingParams params{.roomType = qz::RoomType::Mirror,
                                     .roomId = roomId,
                                     .vPlayerData = {MakePlayer(left, 1), MakePlayer(right, 2)}};
  LocalRoom room;
  const auto [battle, error, players] = Load(content, params, params.vPlayerData.front());
  if (!battle) return {error};
  room.Seat(*battle);
  AddScript(*battle, left, 1);
  AddScript(*battle, right, 2);

  // The callback closes the room's turn and hands it to the battle, so a command sent during one
  // turn arrives with a later one.
  BattleReport report =
      Referee(*battle).Run([&room, &client = *battle] { client.OnGameLogicRes(room.CloseTurn()); });
  // A duel without a verdict is recorded too; only a failed load returns before this point.
  if (recording) {
    *recording = {.turns = room.GetHistory()};
    recording->match.set_room_id(roomId);
    // Mirror was just the way to have one client report for both players, so the recording names
    // the plain room of two.
    recording->match.set_type(qz::ToInt(qz::RoomType::Single));
    for (const auto& player : players) *recording->match.add_arenaprotos() = player;
  }
  return report;
}

BattleReport PlayReplay(const battle::Content& content, const Recording& recording) {
  const auto [battle, error, players] = LoadReplay(content, recording);
  return battle ? Referee(*battle).Run() : BattleReport{error};
}

}  // namespace sim
