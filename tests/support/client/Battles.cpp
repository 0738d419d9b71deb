/*
 * Brings clients into battles and finds things there for the tests. Local battles, replays and
 * online matches pass through EnterLoader, then wait until the running scene reports that it has
 * started. A replay first needs a recording, which Record makes by playing scripted clients
 * against one another in a local room, turn by turn. An online match first needs entry records,
 * which MatchListener gathers from two server messages. The client globals serve one game at a
 * time, so a game has to be made current before they are read.
 */
#include "support/client/Battles.h"

#include <gtest/gtest.h>

#include "battle/Content.h"
#include "battle/ai/AIManager.h"
#include "battle/driver/FrameDriver.h"
#include "battle/setup/LoadBattle.h"
#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/battle/BattleScreens.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "engine/scene/Director.h"
#include "protocol/PulibcFunc.h"
#include "rules/GameTables.h"
#include "rules/Players.h"
#include "sim/LocalRoom.h"
#include "support/battle/ShippedContent.h"

namespace test {
namespace {

using client::BattleSceneBase;
using client::g_Net;
using client::g_User;
using qz::RequestID;

constexpr double kFlashSeconds = 0.6;

qz::Constants ShippedConstants() { return ShippedContent().tables().common.GetConstants(); }

bool HasStarted(Game& game) {
  game.GetApp();
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  return scene && scene->IsStarted();
}

// The loader runs from the next frame on, so a battle that was running is no longer mistaken for
// it.
void EnterLoader(Game& game, const battle::LoadingParams& params) {
  game.GetApp();
  client::g_MC->RunScene(client::screen::Battle{params});
  game.Step();
}

// Each player has a client of its own, which plays its script and reports its kills.
war::ReconnectedResponse Record(battle::LoadingParams params,
                                const battle::PerWorld<battle::AIFileData>& files) {
  // The caller's record says Video, but the battle to be recorded is a played one: four players
  // make it Double, two make it Single. Only this copy changes, so the caller's stays a replay.
  params.roomType = params.vPlayerData.size() > 2 ? qz::RoomType::Double : qz::RoomType::Single;
  sim::LocalRoom room;
  std::vector<std::unique_ptr<battle::GameDataManager>> clients;
  std::vector<std::unique_ptr<battle::FrameDriver>> drivers;
  for (const war::BattleArenaProto& player : params.vPlayerData) {
    battle::GameDataManager& client = *clients.emplace_back(
        battle::LoadBattle(ShippedContent(), ShippedConstants(), params, player).battle);
    const battle::AIScript& script = files[*client.room.selfWorld].vActionsData;
    client.AddAI(std::make_unique<battle::AIManager>(client, script, player.stand()));
    room.Seat(client);
    battle::BuildBattle(client);
    drivers.push_back(battle::MakeDriver(client));
  }
  // The first client alone decides when the recording ends, so there must be at least one player.
  while (!clients.front()->outcome.GetLoser()) {
    const war::BattleResponse turn = room.CloseTurn();
    // Every client receives the closed turn before any driver advances, and each then advances by
    // exactly one turn.
    for (const auto& client : clients) client->OnGameLogicRes(turn);
    for (const auto& driver : drivers) driver->Update(qz::TurnLength);
  }
  return room.GetHistory();
}

void SendStartMatch(const Account& account, qz::RoomType type) {
  const auto kind = type == qz::RoomType::Double ? qz::BattleKind::Double : qz::BattleKind::Single;
  // The signature covers the uid and a count from the user's data: the wins for Arena, otherwise
  // the number of battles of that kind. The data must therefore be loaded, and this client
  // current, before the request is made.
  const int count =
      type == qz::RoomType::Arena ? g_User->GetArenaData().win : g_User->GetBattleData(kind).num;
  war::StartMatchRequest request;
  request.set_type(qz::ToInt(type));
  request.set_sign(qz::Signer().GetSignStr(protocol::StartMatchText(account.uid, count)));
  g_Net->Send<RequestID::StartMatch>(request);
}

}  // namespace

BattleSceneBase& StartBattle(Game& game, const battle::LoadingParams& params) {
  // A replay follows its recording only under the rules that a login would have brought.
  if (params.roomType == qz::RoomType::Video) game.GetApp().constants = ShippedConstants();
  EnterLoader(game, params);
  EXPECT_TRUE(game.AdvanceUntil([&] { return HasStarted(game); }, 30));
  game.Advance(kFlashSeconds);
  return SceneOf(game);
}

BattleSceneBase& StartMission(Game& game, int missionId) {
  return StartBattle(game, {.roomType = qz::RoomType::Mission, .missionId = missionId});
}

BattleSceneBase& StartGuideBattle(Game& game, int missionId) {
  return StartBattle(game, {.roomType = qz::RoomType::Guide, .missionId = missionId});
}

battle::LoadingParams ReplayParams(int players, const std::string& left, const std::string& right) {
  const battle::PerWorld<battle::AIFileData> files{ShippedAIFile(left), ShippedAIFile(right)};
  battle::LoadingParams params{.roomType = qz::RoomType::Video, .roomId = 1};
  for (int seat = 1; seat <= players; ++seat) {
    war::BattleArenaProto& player = params.vPlayerData.emplace_back();
    player.set_uid(seat);
    player.set_stand(seat);
    player.set_name(fmt::format("Player {}", seat));
    player.set_image_id(seat);
    battle::CopyArmy(files[qz::GetWorldByPlayerId(seat)].playerData, player);
  }
  // Record takes its own copy of the record while battleData is still unset; the result then
  // completes the original.
  params.battleData = Record(params, files);
  return params;
}

void SkipToFight(Game& game, int wave) {
  const battle::GameDataManager& battle = BattleOf(game);
  const auto findFight = [&] {
    return battle.fighting[qz::WorldType::Left].GetFightPos(qz::GroupType::Self);
  };
  game.GetDirector().SetTimeScale(30);
  EXPECT_TRUE(game.AdvanceUntil([&] { return battle.waves.GetCurWave() == wave; }, 60));
  // Normal speed returns before the fight is looked for, so neither that search nor the two
  // seconds of fighting afterwards run thirtyfold.
  game.GetDirector().SetTimeScale(1);
  // An assertion, not an expectation, because the next line dereferences the position. No frame
  // runs in between, so the second search finds the same fight.
  ASSERT_TRUE(game.AdvanceUntil([&] { return findFight().has_value(); }, 60));
  SceneOf(game).GetMap().LookAt(*findFight());
  game.Advance(2);
}

MatchListener::MatchListener(Game& game) {
  game.GetApp();
  // The entry record fills in two steps: the match brings the room and its players, and its
  // handler asks for the units. The answer to that makes IsComplete true.
  match_ = g_Net->Register<RequestID::MatchSuccess>([this](const war::MatchSuccessResponse& room) {
    params_.roomType = static_cast<qz::RoomType>(room.type());
    params_.roomId = room.room_id();
    params_.vPlayerData = {room.arenaprotos().begin(), room.arenaprotos().end()};
    g_Net->Send<RequestID::RefreshUnit>(war::GetRoelsRequest{});
  });
  units_ = g_Net->Register<RequestID::RefreshUnit>([this](const war::GetRolesResponse& offer) {
    for (const war::RoleProto& unit : offer.roles()) params_.vUnits.push_back(unit.role_id());
  });
}

std::vector<battle::LoadingParams> FindMatch(const std::vector<OnlineGame*>& games,
                                             qz::RoomType type) {
  // The handlers hold the address of their listener, which a deque leaves in place as it grows.
  std::deque<MatchListener> listeners;
  for (OnlineGame* game : games) {
    listeners.emplace_back(*game);
    // The listener already exists here, so the server's answer finds its handlers, and its
    // constructor has made this game current for the globals that the request uses.
    SendStartMatch(game->account, type);
    game->Step(3);
  }
  EXPECT_TRUE(games.front()->AdvanceUntil(
      [&] { return std::ranges::all_of(listeners, &MatchListener::IsComplete); }, 60));
  std::vector<battle::LoadingParams> records;
  for (const MatchListener& listener : listeners) records.push_back(listener.GetParams());
  return records;
}

void StartNetworkBattle(const std::vector<OnlineGame*>& games, qz::RoomType type, int skin) {
  std::vector<battle::LoadingParams> records = FindMatch(games, type);
  for (std::size_t index = 0; index < games.size(); ++index) {
    // The skin goes into the first player's entry, in every client's record; zero keeps what the
    // server sent. Records and games share one order, so one index serves both.
    if (skin) records[index].vPlayerData.front().set_map_id(skin);
    EnterLoader(*games[index], records[index]);
  }
  // Waiting starts only after all clients have entered their loaders, so none waits for a client
  // that has yet to enter.
  for (OnlineGame* game : games) {
    ASSERT_TRUE(game->AdvanceUntil([&] { return HasStarted(*game); }, 30));
  }
  games.front()->Advance(kFlashSeconds);
}

// The cast is to a reference, so it throws std::bad_cast when the current scene is not a battle.
BattleSceneBase& SceneOf(Game& game) { return dynamic_cast<BattleSceneBase&>(game.GetScene()); }

// The client must have a battle, since the pointer is dereferenced unchecked. The reference
// belongs to that battle and should not be kept for the next one.
battle::GameDataManager& BattleOf(Game& game) {
  game.GetApp();
  return *qz::gdMng;
}

qz::command::AddUnit BuildAtPrice(int unitId, int tile) {
  return {.coin = qz::Tables().actors.GetSoldierInfo(unitId)->cost, .id = unitId, .pos = tile};
}

void Concede(Game& game) { BattleOf(game).SendCommand(qz::command::Yield{}); }

engine::Vec2 ShowTroopTile(Game& game, int tile) {
  const battle::GameDataManager& battle = BattleOf(game);
  const qz::Point place = battle.gameMap.GetTroopTilePos(*battle.room.playerId, tile).value();
  client::MapView& map = SceneOf(game).GetMap();
  // The camera moves first, because the position on the screen depends on where it looks.
  map.LookAt(place);
  return map.GetWorldPosFromMapPos(place);
}

}  // namespace test
