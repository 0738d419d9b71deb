// Starts battles of every kind in a test's client, by way of the loader. Each function returns once
// the entry flash has faded; from then on qz::gdMng is the current client's battle.
#pragma once

#include <vector>

#include "battle/setup/LoadingParams.h"
#include "client/battle/BattleSession.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "support/client/OnlineGame.h"

namespace test {

// These need no server. Without a login the player owns no hero and no unit.
client::BattleSceneBase& StartBattle(Game& game, const battle::LoadingParams& params);
client::BattleSceneBase& StartMission(Game& game, int missionId = 101);
client::BattleSceneBase& StartGuideBattle(Game& game, int missionId = 104);

// The record of a whole battle between two shipped opponents, as players number 1 and 2; with four
// players, 3 and 4 build beside them in the same way.
battle::LoadingParams ReplayParams(int players = 2, const std::string& left = "baiyin3",
                                   const std::string& right = "baiyin3");

// Runs a replay on until the left world has fought that wave for a moment, and looks at the fight.
void SkipToFight(Game& game, int wave);

// Puts an entry record together from what the server tells a client of its room, as the screens of
// matchmaking do.
class MatchListener {
 public:
  explicit MatchListener(Game& game);
  MatchListener(const MatchListener&) = delete;

  bool IsComplete() const { return !params_.vUnits.empty(); }
  const battle::LoadingParams& GetParams() const { return params_; }

 private:
  battle::LoadingParams params_;
  engine::Token match_;
  engine::Token units_;
};

// Has the server match these clients, who have joined.
// One client alone gets a computer opponent; four play RoomType::Double. Gives their entry records.
std::vector<battle::LoadingParams> FindMatch(const std::vector<OnlineGame*>& games,
                                             qz::RoomType type = qz::RoomType::Single);
// The same, and all of them enter the battle; on that map skin, where one is given.
void StartNetworkBattle(const std::vector<OnlineGame*>& games,
                        qz::RoomType type = qz::RoomType::Single, int skin = 0);

// A command that builds the unit on the tile, at the price that the tables ask, as the game's own
// controls would send it.
qz::command::AddUnit BuildAtPrice(int unitId, int tile);
// Ends the client's online battle as the game's players do, by a surrender of the own seat that
// the turns carry.
void Concede(Game& game);

// The client's running battle scene; makes the client current.
client::BattleSceneBase& SceneOf(Game& game);
battle::GameDataManager& BattleOf(Game& game);
// Where a build tile of the own player is on the screen, with the camera moved to show it.
engine::Vec2 ShowTroopTile(Game& game, int tile);

}  // namespace test
