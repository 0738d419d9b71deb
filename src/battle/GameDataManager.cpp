/*
 * Runs one battle in fixed steps that every client of a room repeats alike. Commands reach a frame
 * by one queue: offline SendCommands fills it directly, while in a network room they go out over
 * the link, come back in a server turn, are filed, and enter the queue when BeginTurn reaches that
 * turn. RunFrame empties the queue, then advances the pieces in a set order. All pieces draw from
 * one generator seeded from the room id, so changing the order of updates or draws changes the
 * battle, and GetStateHash shows whether clients still agree.
 */
#include "battle/GameDataManager.h"

#include <algorithm>
#include <utility>

#include "battle/BattleLink.h"
#include "battle/Content.h"
#include "battle/StateHasher.h"
#include "battle/actor/ActorManager.h"
#include "battle/ai/AIManager.h"
#include "battle/buff/BuffManager.h"
#include "battle/core/Commands.h"
#include "battle/effect/EffectManager.h"
#include "protocol/pb/BattleProto.pb.h"

namespace battle {
namespace {

constexpr std::int64_t kSeedStride = 10000;

}  // namespace

GameDataManager::GameDataManager(const Content& content, const qz::Constants& constants,
                                 BattleInitParams params, GameMap map)
    : room(std::move(params)),
      constants(constants),
      gameMap(std::move(map)),
      content_(content),
      noLink_(std::make_unique<BattleLink>()),
      link_(noLink_.get()),
      effects_(std::make_unique<EffectManager>(*this, content.effects())),
      buffs_(std::make_unique<BuffManager>(*this)),
      actors_{std::make_unique<ActorManager>(*this, qz::WorldType::Left),
              std::make_unique<ActorManager>(*this, qz::WorldType::Right)} {
  // Seeding comes last, so the sequence starts from the room's seed whatever the pieces did while
  // being built.
  SeedForStart();
}

// Whoever was listening may be gone by now.
GameDataManager::~GameDataManager() { SetObserver(nullptr); }

// The pointer is never null, so frames call the observer without a check.
void GameDataManager::SetObserver(BattleObserver* observer) {
  observer_ = observer ? observer : &nobody_;
}

void GameDataManager::SetLink(BattleLink* link) { link_ = link ? link : noLink_.get(); }

const qz::GameTables& GameDataManager::tables() const { return content_.tables(); }

void GameDataManager::AddPlayer(const war::BattleArenaProto& record) {
  players.Add(record, tables());
  economy.AddPlayer();
}

void GameDataManager::AddAI(std::unique_ptr<AIManager> ai) { aiMng_.push_back(std::move(ai)); }

void GameDataManager::SeedForStart() { randomseed(room.roomId * kSeedStride); }

// Room 7 starts from seed 70000 and goes on from 30007 after wave 3. Reseeding depends on nothing
// but room and wave, so it also restarts the sequence from a known point.
void GameDataManager::SeedAfterWave(int wave) { randomseed(room.roomId + wave * kSeedStride); }

// Without an own player in the room the command is dropped silently.
void GameDataManager::SendCommand(qz::BattleCommand::Data data) {
  if (room.playerId) SendCommands(std::array{qz::BattleCommand{*room.playerId, std::move(data)}});
}

// The copy goes out under the right side's player id, as a separate message, even when there is no
// own player.
void GameDataManager::SendUnitCommand(const qz::BattleCommand::Data& data) {
  SendCommand(data);
  if (room.gameEnemyType == qz::GameEnemyType::Copy) {
    SendCommands(std::array{qz::BattleCommand{qz::RIGHT_SIDE_PLAYER_ID, data}});
  }
}

// Under a game type other than these two, nothing is queued or sent.
void GameDataManager::SendCommands(std::span<const qz::BattleCommand> commands) {
  if (room.gameType == qz::GameType::NoNetwork) {
    vCommands_.insert(vCommands_.end(), commands.begin(), commands.end());
  } else if (room.gameType == qz::GameType::Network && !commands.empty()) {
    war::BattleRequest request;
    request.set_room_id(room.roomId);
    for (const auto& command : commands) {
      *request.add_actionproto() = qz::MakeAction(command);
      // Recorded opponents hear of each command before the message leaves, so they can count it as
      // under way.
      for (const auto& ai : aiMng_) ai->OnCommandSent(command);
    }
    link_->SendGameLogic(request);
  }
}

void GameDataManager::OnGameLogicRes(const war::BattleResponse& turn) { FileTurn(turn, false); }

void GameDataManager::OnHistory(const war::ReconnectedResponse& history, bool atEntry) {
  for (const war::BattleResponse& turn : history.battleresponse()) FileTurn(turn, atEntry);
  turns.ReceiveUpTo(history.id());
}

// Only what the turn store hands back is passed on. Nothing runs here: the commands wait in the
// store until BeginTurn asks for their turn.
void GameDataManager::FileTurn(const war::BattleResponse& turn, bool atEntry) {
  for (const qz::BattleCommand& command : turns.File(turn)) {
    if (atEntry) reports.NoteDone(command);
    reports.HandleResp(command);
    for (const auto& ai : aiMng_) ai->OnCommandFiled(command, turn.id());
  }
}

// The turn's commands are queued first, so whatever an opponent queues in its update runs after
// them.
void GameDataManager::BeginTurn() {
  const int turn = turns.GetLockStepTurnID();
  for (const qz::BattleCommand& command : turns.GetActions(turn)) AddCommand(command);
  for (const auto& ai : aiMng_) ai->Update(waves.GetUpcomingWave(), turn);
}

void GameDataManager::RunFrame() {
  ++frameCount_;
  HandleCommands();
  if (!IsPause()) Update(qz::FrameLength);
  observer_->OnGameFrame();
  UpdateLogic(qz::FrameLength);
}

// What an observer queues meanwhile waits for the next frame.
void GameDataManager::HandleCommands() {
  // The queue is swapped for an empty one before the loop, since a command that queues another
  // would otherwise grow the vector being iterated.
  for (const qz::BattleCommand& command : std::exchange(vCommands_, {})) {
    ExecuteCommand(*this, command);
  }
}

// Actors come last and so act on the waves, effects and buffs of this same frame.
void GameDataManager::Update(double dt) {
  seat.Update(dt);
  economy.Update(dt);
  waves.Update(dt);
  effects_->Update(dt);
  buffs_->Update(dt);
  for (const qz::WorldType world : qz::kWorlds) ActorMng(world).Update(dt);
}

// Decisions wait until the actors of both worlds have moved, so neither world decides on a
// half-updated map.
void GameDataManager::UpdateLogic(double dt) {
  for (const qz::WorldType world : qz::kWorlds) ActorMng(world).UpdateLogic();
  reports.Update(dt);
}

// Two pauses need two releases. A release too many stays at 0 and does not cancel a later pause.
void GameDataManager::SetPause(bool pause) { iPause_ = std::max(iPause_ + (pause ? 1 : -1), 0); }

// The generator's state is included, so one extra draw shows up even before it changes anything
// else. Turns, reports, seat and focus differ between clients and must stay out.
std::uint64_t GameDataManager::GetStateHash() const {
  StateHasher hasher;
  hasher.Add(random_.state(), iPause_, outcome.GetLoser());
  economy.Hash(hasher);
  waves.Hash(hasher);
  for (const qz::WorldType world : qz::kWorlds) {
    fighting[world].Hash(hasher);
    ActorMng(world).Hash(hasher);
  }
  effects_->Hash(hasher);
  buffs_->Hash(hasher);
  return hasher.value();
}

}  // namespace battle
