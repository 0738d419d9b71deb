#include "support/client/Battles.h"

#include <gtest/gtest.h>

#include "battle/setup/LoadBattle.h"
#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/battle/BattleScreens.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "engine/scene/Director.h"
#include "protocol/PulibcFunc.h"
#include "sim/Matches.h"
#include "support/battle/ShippedContent.h"

namespace test {
namespace {

using client::BattleSceneBase;
using client::g_Net;
using client::g_User;
using qz::RequestID;

constexpr double kFlashSeconds = 0.6;
constexpr int kPartnerOffset = 2;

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

void AddPartners(sim::Recording& recording) {
  const auto players = recording.match.arenaprotos();
  for (war::BattleArenaProto partner : players) {
    partner.set_uid(partner.uid() + kPartnerOffset);
    partner.set_stand(partner.stand() + kPartnerOffset);
    *recording.match.add_arenaprotos() = partner;
  }
  for (war::BattleResponse& turn : *recording.turns.mutable_battleresponse()) {
    const auto actions = turn.actionproto();
    for (war::ActionProto action : actions) {
      action.set_uid(action.uid() + kPartnerOffset);
      *turn.add_actionproto() = action;
    }
  }
}

void SendStartMatch(const Account& account, qz::RoomType type) {
  const auto kind = type == qz::RoomType::Double ? qz::BattleKind::Double : qz::BattleKind::Single;
  const int count =
      type == qz::RoomType::Arena ? g_User->GetArenaData().win : g_User->GetBattleData(kind).num;
  war::StartMatchRequest request;
  request.set_type(qz::ToInt(type));
  request.set_sign(qz::Signer().GetSignStr(protocol::StartMatchText(account.uid, count)));
  g_Net->Send<RequestID::StartMatch>(request);
}

}  // namespace

BattleSceneBase& StartBattle(Game& game, const battle::LoadingParams& params) {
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
  sim::Recording recording;
  sim::PlayDuel(ShippedContent(), ShippedAIFile(left), ShippedAIFile(right), 1, &recording);
  if (players > 2) AddPartners(recording);
  for (war::BattleArenaProto& player : *recording.match.mutable_arenaprotos()) {
    player.set_name(fmt::format("Player {}", player.stand()));
    player.set_image_id(player.stand());
  }
  return battle::MakeReplayParams(ShippedContent(), recording.match, recording.turns).value();
}

void SkipToFight(Game& game, int wave) {
  const battle::GameDataManager& battle = BattleOf(game);
  const auto findFight = [&] {
    return battle.fighting[qz::WorldType::Left].GetFightPos(qz::GroupType::Self);
  };
  game.GetDirector().SetTimeScale(30);
  EXPECT_TRUE(game.AdvanceUntil([&] { return battle.waves.GetCurWave() == wave; }, 60));
  game.GetDirector().SetTimeScale(1);
  ASSERT_TRUE(game.AdvanceUntil([&] { return findFight().has_value(); }, 60));
  SceneOf(game).GetMap().LookAt(*findFight());
  game.Advance(2);
}

MatchListener::MatchListener(Game& game) {
  game.GetApp();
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
  std::deque<MatchListener> listeners;
  for (OnlineGame* game : games) {
    listeners.emplace_back(*game);
    SendStartMatch(game->account, type);
    game->Step(3);
  }
  EXPECT_TRUE(games.front()->AdvanceUntil(
      [&] { return std::ranges::all_of(listeners, &MatchListener::IsComplete); }, 60));
  std::vector<battle::LoadingParams> records;
  for (const MatchListener& listener : listeners) records.push_back(listener.GetParams());
  return records;
}

void StartNetworkBattle(const std::vector<OnlineGame*>& games, qz::RoomType type) {
  const std::vector<battle::LoadingParams> records = FindMatch(games, type);
  for (std::size_t index = 0; index < games.size(); ++index) {
    EnterLoader(*games[index], records[index]);
  }
  for (OnlineGame* game : games) {
    ASSERT_TRUE(game->AdvanceUntil([&] { return HasStarted(*game); }, 30));
  }
  games.front()->Advance(kFlashSeconds);
}

BattleSceneBase& SceneOf(Game& game) { return dynamic_cast<BattleSceneBase&>(game.GetScene()); }

battle::GameDataManager& BattleOf(Game& game) {
  game.GetApp();
  return *qz::gdMng;
}

engine::Vec2 ShowTroopTile(Game& game, int tile) {
  const battle::GameDataManager& battle = BattleOf(game);
  const qz::Point place = battle.gameMap.GetTroopTilePos(*battle.room.playerId, tile).value();
  client::MapView& map = SceneOf(game).GetMap();
  map.LookAt(place);
  return map.GetWorldPosFromMapPos(place);
}

}  // namespace test
