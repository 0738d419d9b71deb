/*
 * Turns an entry record into the settings of a room. DeriveRoomSettings picks one of three
 * builders by room type, for training, missions or matches, and then does what they share: it
 * checks the own seat, finds the own world and resolves a skin to its map file. A failure travels
 * as settings whose error is filled, so each step that follows a builder must test that first. The
 * user may be null, which leaves a match without an own seat and a mission with an empty player
 * record.
 */
#include "battle/setup/RoomSettings.h"

#include <fmt/format.h>

#include "battle/Content.h"
#include "battle/ai/AIFile.h"
#include "battle/core/Players.h"
#include "battle/map/MapSkin.h"
#include "battle/setup/GuideBattleSetup.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace battle {
namespace {

using qz::RoomType;

// So every play of an offline battle draws the same numbers.
constexpr int kOfflineRoomId = 1;
constexpr double kTeamDifficulty = 2;

// Sets what both offline kinds share. The caller still has to name a map, training through skinId
// and missions through mapFile.
BattleInitParams OfflineRoom(const LoadingParams& params, int playerId) {
  return {.roomType = params.roomType,
          .roomId = kOfflineRoomId,
          .gameType = qz::GameType::NoNetwork,
          .playerId = playerId,
          .missionId = params.missionId};
}

RoomSettings GuideSettings(const qz::GameTables& tables, const LoadingParams& params,
                           const war::BattleArenaProto* user) {
  const GuideBattleSetup* setup = guide_data(params.missionId);
  // The braces fill the first member of RoomSettings, which is the error; this return relies on
  // error staying first in the struct.
  if (!setup) return {fmt::format("没有这场训练：{}", params.missionId)};

  RoomSettings settings{.room = OfflineRoom(params, 1),
                        .players = GetGuidePlayerData(params.missionId, user, tables),
                        .units = setup->playerData.front().units,
                        .plan = tables.missions.GetTroopInfo()};
  settings.room.skinId = kDefaultSingleSkin;
  if (setup->bCopyOp) settings.room.gameEnemyType = qz::GameEnemyType::Copy;
  // The list starts as Left and Right, so a training with one player is cut to Left alone, the
  // world of its first entry.
  settings.playingWorlds.resize(setup->playerData.size());
  return settings;
}

RoomSettings MissionSettings(const qz::GameTables& tables, const LoadingParams& params,
                             const war::BattleArenaProto* user) {
  const qz::MissionInfo* mission = tables.missions.GetMissionInfo(params.missionId);
  if (!mission) return {fmt::format("没有这个关卡：{}", params.missionId)};

  war::BattleArenaProto own;
  if (user) {
    own.set_image_id(user->image_id());
    own.set_star(user->star());
    CopyArmy(*user, own);
  }
  // The mission's row decides which seat the player takes. Both seats hold the same record, so the
  // army is found whether player_id is 1 or 2, and only that player's world is played.
  RoomSettings settings{.room = OfflineRoom(params, mission->player_id),
                        .players = {own, own},
                        .playingWorlds = {qz::GetWorldByPlayerId(mission->player_id)},
                        .units = mission->units,
                        .plan = mission->monster_plan};
  settings.room.difficulty = mission->difficult;
  settings.room.mapFile = mission->map;
  return settings;
}

// The last player with a skin of their own for this kind of battle decides.
int ChooseSkin(const qz::GameTables& tables, const LoadingParams& params, qz::BattleKind kind) {
  const int standard = kind == qz::BattleKind::Double ? kDefaultDoubleSkin : kDefaultSingleSkin;
  int chosen = standard;
  for (const war::BattleArenaProto& player : params.vPlayerData) {
    const qz::MapSkinInfo* skin = tables.missions.GetMapSkinInfo(player.map_id());
    // The standard skin never replaces an earlier choice: if player 1 brings a skin of their own
    // and player 2 the standard one, player 1's is kept. A skin made for the other kind of battle
    // is passed over.
    if (skin && skin->type == kind && player.map_id() != standard) chosen = player.map_id();
  }
  return chosen;
}

// Seats count from 1 and the vector from 0, so a match in the third record gives seat 3. Without a
// user the loop does not start and there is no seat.
std::optional<int> FindSeat(const LoadingParams& params, const war::BattleArenaProto* user) {
  for (int seat = 1; user && seat <= std::ssize(params.vPlayerData); ++seat) {
    if (params.vPlayerData[seat - 1].uid() == user->uid()) return seat;
  }
  return std::nullopt;
}

qz::GameEnemyType EnemyTypeOf(RoomType type) {
  if (type == RoomType::AI) return qz::GameEnemyType::AI;
  return type == RoomType::Mirror ? qz::GameEnemyType::Copy : qz::GameEnemyType::Normal;
}

// Needs at least one player, which MatchSettings has checked, because the first player's star and
// the room id select the file. The resize makes the right side's player the last one, so that
// back() is the opponent who receives the army.
void SetUpOpponent(const Content& content, RoomSettings& settings) {
  const std::string name = GetAIFileName(settings.players.front().star(), settings.room.roomId);
  LoadedAIFile file = LoadAIFile(content.PathOf(name));
  settings.error = std::move(file.error);
  if (!file.data) return;
  settings.players.resize(qz::RIGHT_SIDE_PLAYER_ID);
  CopyArmy(file.data->playerData, settings.players.back());
  settings.opponent = std::move(file.data->vActionsData);
}

// Network rooms, and their replays.
RoomSettings MatchSettings(const Content& content, const LoadingParams& params,
                           const war::BattleArenaProto* user) {
  const auto playerCount = std::ssize(params.vPlayerData);
  if (playerCount < 2 || playerCount > qz::kMaxPlayers) return {"战斗的玩家人数不对"};
  const qz::GameTables& tables = content.tables();
  const bool isReplay = params.roomType == RoomType::Video;
  // A replay's room type does not tell whether teams played, so the head count does: three or more
  // players make a team battle. A live room goes by its type alone.
  const bool isTeam = isReplay ? playerCount > 2 : params.roomType == RoomType::Double;

  RoomSettings settings{.players = params.vPlayerData, .plan = tables.missions.GetTroopInfo()};
  // The seat may be empty here. DeriveRoomSettings later accepts that for a replay and refuses it
  // for a live match.
  settings.room = {.roomType = params.roomType,
                   .roomId = params.roomId,
                   .gameType = isReplay ? qz::GameType::Video : qz::GameType::Network,
                   .gameEnemyType = EnemyTypeOf(params.roomType),
                   .playerId = FindSeat(params, user),
                   .bShowFog = params.roomType == RoomType::Arena,
                   .difficulty = isTeam ? kTeamDifficulty : 1,
                   .skinId = ChooseSkin(tables, params,
                                        isTeam ? qz::BattleKind::Double : qz::BattleKind::Single)};
  // A replay keeps an empty unit list, whatever the record holds in vUnits.
  if (!isReplay) settings.units = params.vUnits;
  if (params.roomType == RoomType::AI) SetUpOpponent(content, settings);
  return settings;
}

// Every type other than Guide and Mission is handled as a match, so a new offline type needs a
// branch of its own here.
RoomSettings SettingsOfKind(const Content& content, const LoadingParams& params,
                            const war::BattleArenaProto* user) {
  if (params.roomType == RoomType::Guide) return GuideSettings(content.tables(), params, user);
  if (params.roomType == RoomType::Mission) return MissionSettings(content.tables(), params, user);
  return MatchSettings(content, params, user);
}

}  // namespace

RoomSettings DeriveRoomSettings(const Content& content, const LoadingParams& params,
                                const war::BattleArenaProto* user) {
  RoomSettings settings = SettingsOfKind(content, params, user);
  if (!settings.error.empty()) return settings;

  BattleInitParams& room = settings.room;
  // An empty playerId compares as less than 1, so it counts as not seated and is never
  // dereferenced below.
  const bool isSeated = room.playerId >= 1 && room.playerId <= std::ssize(settings.players);
  if (!isSeated && room.gameType != qz::GameType::Video) return {"你不在这场战斗中"};
  if (isSeated) room.selfWorld = qz::GetWorldByPlayerId(*room.playerId);

  // A skin overrides any map file set before. Missions choose no skin and so keep the map of their
  // row.
  if (room.skinId) {
    const MapSkin* skin = FindMapSkin(*room.skinId);
    if (!skin) return {fmt::format("没有这张地图：{}", *room.skinId)};
    room.mapFile = skin->mapFile;
  }
  return settings;
}

}  // namespace battle
