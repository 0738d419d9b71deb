// One battle. Its content, its constants, its entry record and its turns decide it entirely: it has
// no window, no socket, no clock and no global, and any number can run side by side.
// LoadBattle makes one, BuildBattle puts its first actors up, and a FrameDriver runs it.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "battle/BattleInitParams.h"
#include "battle/BattleObserver.h"
#include "battle/core/Economy.h"
#include "battle/core/FightState.h"
#include "battle/core/Focus.h"
#include "battle/core/Occupancy.h"
#include "battle/core/Outcome.h"
#include "battle/core/Players.h"
#include "battle/core/Reports.h"
#include "battle/core/Seat.h"
#include "battle/core/TurnStore.h"
#include "battle/core/WaveClock.h"
#include "battle/map/GameMap.h"
#include "battle/math/Random.h"
#include "rules/Constants.h"

namespace war {
class ReconnectedResponse;
}

namespace battle {

class ActorManager;
class AIManager;
class BattleLink;
class BuffManager;
class Content;
class EffectManager;

class GameDataManager {
 public:
  // The content must outlive the battle.
  GameDataManager(const Content& content, const qz::Constants& constants, BattleInitParams params,
                  GameMap map);
  ~GameDataManager();
  GameDataManager(const GameDataManager&) = delete;
  GameDataManager& operator=(const GameDataManager&) = delete;

  // --- Its surroundings. Null stands for nobody listening. ---

  void SetObserver(BattleObserver* observer);
  void SetLink(BattleLink* link);
  BattleObserver& observer() const { return *observer_; }
  BattleLink& link() const { return *link_; }
  const Content& content() const { return content_; }
  const qz::GameTables& tables() const;

  // --- Its pieces ---

  const BattleInitParams room;
  const qz::Constants constants;
  std::set<qz::GameLimit> gameLimit;  // a mission's handicaps
  GameMap gameMap;
  Players players;
  Economy economy{*this};  // economy[playerId].coinNum
  WaveClock waves{*this};
  PerWorld<FightState> fighting;
  Occupancy occupancy{gameMap.GetPiexlSize()};
  Outcome outcome{*this};
  // These differ from client to client.
  TurnStore turns;
  Reports reports{*this};
  Seat seat{turns};
  Focus focus;

  ActorManager& ActorMng(qz::WorldType world) const { return *actors_[world]; }
  EffectManager& EffMng() const { return *effects_; }
  BuffManager& BuffMng() const { return *buffs_; }

  // The next player: who they are, what they bring, and their purse.
  void AddPlayer(const war::BattleArenaProto& record);
  // Has a recorded opponent send its commands from this client.
  void AddAI(std::unique_ptr<AIManager> ai);

  // --- Random numbers. Every client must draw the same ones: one draw per statement. ---

  void randomseed(std::int64_t seed) { random_.Seed(seed); }
  // In 1..high and in low..high. An empty range gives 0 without a draw.
  int random(int high) { return random_.Between(1, high); }
  int random(int low, int high) { return random_.Between(low, high); }
  // From the room id: for the start of the battle, and when a wave has been cleared.
  void SeedForStart();
  void SeedAfterWave(int wave);

  // --- Commands ---

  // A command of the own player. Offline it runs in the next frame; otherwise it goes to the
  // server and runs when it comes back in a turn. The caller has checked that it is allowed.
  void SendCommand(qz::BattleCommand::Data data);
  // The same for placing, upgrading or selling a soldier, which a mirror opponent repeats.
  void SendUnitCommand(const qz::BattleCommand::Data& data);
  // Commands for any player that this client acts for, in one message.
  void SendCommands(std::span<const qz::BattleCommand> commands);
  // Queues a command for the next frame.
  void AddCommand(qz::BattleCommand command) { vCommands_.push_back(std::move(command)); }

  // --- The server's messages ---

  void OnGameLogicRes(const war::BattleResponse& turn);
  // The turns played so far: of a replay, on re-entering, or after a lost link. Those that a client
  // finds when it enters (`atEntry`) also tell which of its own reports the server holds already.
  void OnHistory(const war::ReconnectedResponse& history, bool atEntry = false);
  void OnGameResult(const war::BattleResultResponse& reply) { outcome.OnGameResult(reply); }

  // --- Running ---

  // Queues the commands of the turn that has just started, and lets recorded opponents act.
  void BeginTurn();
  // One game frame: commands, wood, waves, effects, buffs, actors; then decisions and reports.
  void RunFrame();
  int GetFrameCount() const { return frameCount_; }

  // Counted. While paused only commands, decisions and reports go on.
  void SetPause(bool pause);
  bool IsPause() const { return iPause_ > 0; }
  bool IsPreparing() const { return waves.IsPreparing(); }
  void SetLoser(qz::WorldType world) { outcome.SetLoser(world); }
  bool IsGameOver() const { return outcome.IsGameOver(); }

  // Of all that the clients of a room share. Equal at every turn, up to the verdict.
  std::uint64_t GetStateHash() const;

 private:
  void FileTurn(const war::BattleResponse& turn, bool atEntry);
  void HandleCommands();
  void Update(double dt);
  void UpdateLogic(double dt);

  const Content& content_;
  BattleObserver nobody_;
  std::unique_ptr<BattleLink> noLink_;
  BattleObserver* observer_ = &nobody_;
  BattleLink* link_;
  Random random_;
  int iPause_ = 0;
  int frameCount_ = 0;
  std::vector<qz::BattleCommand> vCommands_;
  std::vector<std::unique_ptr<AIManager>> aiMng_;
  std::unique_ptr<EffectManager> effects_;
  std::unique_ptr<BuffManager> buffs_;
  PerWorld<std::unique_ptr<ActorManager>> actors_;
};

}  // namespace battle
