/*
 * Turns loading parameters into a filled battle, chooses the driver that runs it, and makes
 * loading parameters out of a recorded match. LoadBattle derives the room's settings, then checks
 * the King's data, the map file and the places on the map, and returns a message at the first
 * failure. Only after these checks does it create the battle and hand it the players, the wave
 * plan and the units. A replay takes the same way, with its recorded turns in battleData.
 */
#include "battle/setup/LoadBattle.h"

#include <algorithm>

#include "battle/Content.h"
#include "battle/GameDataManager.h"
#include "battle/ai/AIFile.h"
#include "battle/ai/AIManager.h"
#include "battle/driver/NetworkDriver.h"
#include "battle/driver/OfflineDriver.h"
#include "battle/driver/ReplayDriver.h"
#include "battle/setup/RoomSettings.h"
#include "rules/GameTables.h"

namespace battle {
namespace {

// With unequal numbers of spawn points, one draw could not serve both worlds alike.
bool IsPlayable(const GameMap& map, const std::vector<qz::WorldType>& worlds) {
  // The first world sets the number that the others must match, so the list may not be empty.
  const std::size_t spawnPoints = map.GetPlaces(worlds.front()).born.size();
  return spawnPoints > 0 && std::ranges::all_of(worlds, [&](qz::WorldType world) {
           return map.GetPlaces(world).king && map.GetPlaces(world).born.size() == spawnPoints;
         });
}

}  // namespace

LoadedBattle LoadBattle(const Content& content, const qz::Constants& constants,
                        const LoadingParams& params,
                        const std::optional<war::BattleArenaProto>& user) {
  RoomSettings settings = DeriveRoomSettings(content, params, user ? &*user : nullptr);
  if (!settings.error.empty()) return {.error = std::move(settings.error)};
  if (!content.tables().actors.GetKingInfo()) return {.error = "缺少国王的数据"};

  const std::string& mapFile = settings.room.mapFile;
  std::optional<TileMap> tiles = TileMap::Load(content.PathOf(mapFile + ".tmx"));
  if (!tiles) return {.error = "地图读取失败：" + mapFile};
  GameMap map(std::move(*tiles));
  if (!IsPlayable(map, settings.playingWorlds)) return {.error = "地图不完整：" + mapFile};

  auto battle =
      std::make_unique<GameDataManager>(content, constants, settings.room, std::move(map));
  // The records are not moved, since the caller gets them back in the result.
  for (const war::BattleArenaProto& player : settings.players) battle->AddPlayer(player);
  battle->waves.SetMonsterPlan(std::move(settings.plan));
  battle->waves.SetPlayingWorlds(std::move(settings.playingWorlds));
  battle->seat.SetCampRole(std::move(settings.units));
  // The AI gets a reference to the battle. It lives on the heap, so moving the pointer into the
  // result leaves its address as it was.
  if (settings.opponent) battle->AddAI(std::make_unique<AIManager>(*battle, *settings.opponent));
  // Comes last, so that the history meets a battle with its players, wave plan and AI in place.
  if (params.battleData && battle->room.gameType != qz::GameType::NoNetwork) {
    battle->OnHistory(*params.battleData, true);
  }
  return {.battle = std::move(battle), .players = std::move(settings.players)};
}

std::unique_ptr<FrameDriver> MakeDriver(GameDataManager& battle) {
  switch (battle.room.gameType) {
    case qz::GameType::Network:
      return std::make_unique<NetworkDriver>(battle);
    case qz::GameType::Video:
      return std::make_unique<ReplayDriver>(battle);
    // Takes every remaining type, NoNetwork among them.
    default:
      return std::make_unique<OfflineDriver>(battle);
  }
}

std::optional<LoadingParams> MakeReplayParams(const Content& content,
                                              const war::MatchSuccessResponse& match,
                                              war::ReconnectedResponse turns, AIScript* script) {
  LoadingParams params{.roomType = qz::RoomType::Video,
                       .roomId = match.room_id(),
                       .vPlayerData = {match.arenaprotos().begin(), match.arenaprotos().end()},
                       .battleData = std::move(turns)};
  auto& players = params.vPlayerData;
  // Puts the players in the order of their ids, which count from 1, so that an id minus 1 is the
  // place in the list.
  std::ranges::stable_sort(players, {}, &war::BattleArenaProto::stand);
  // In a match against the AI, the right side's army comes from the AI file, which is chosen by
  // the first player's star and the room id. The size is tested first because that side's record
  // is indexed below.
  if (qz::Is(match.type(), qz::RoomType::AI) && players.size() >= qz::RIGHT_SIDE_PLAYER_ID) {
    LoadedAIFile file =
        LoadAIFile(content.PathOf(GetAIFileName(players.front().star(), params.roomId)));
    if (!file.data) return std::nullopt;
    CopyArmy(file.data->playerData, players[qz::RIGHT_SIDE_PLAYER_ID - 1]);
    // The army has been copied by now, so the actions can be moved out. A null `script` means that
    // they are not wanted.
    if (script) *script = std::move(file.data->vActionsData);
  }
  return params;
}

}  // namespace battle
