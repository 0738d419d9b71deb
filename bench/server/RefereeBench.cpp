// What it costs the server to rule on a battle: one crowded 2v2 battle, four computer opponents of
// the highest tier, each on a game of its own as four people's games would be, played by the
// referee from its first turn to its end. The goal is well under 1 % of a core for each room that
// is playing: the share of the battle's own length that its ruling takes of one thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "battle/Content.h"
#include "battle/GameDataManager.h"
#include "battle/ai/AIManager.h"
#include "battle/judge/Referee.h"
#include "rules/Log.h"
#include "server/Content.h"
#include "sim/Client.h"
#include "sim/LocalRoom.h"
#include "sim/Matches.h"
#include "support/server/TestServer.h"

namespace {

constexpr double kGoalCorePercent = 1;
constexpr int kRoomId = 7;
constexpr int kPlayers = 4;
constexpr double kFramesPerSecond = 60;
// Should no King have fallen by then, the first player gives up.
constexpr int kLastTurn = 20 * 60 * 4;

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

int CountCommands(const war::ReconnectedResponse& turns) {
  int commands = 0;
  for (const war::BattleResponse& turn : turns.battleresponse())
    commands += turn.actionproto_size();
  return commands;
}

// Each game plays its own seat's action file, reports its own kills and waves, and takes every
// turn as the room closes it.
sim::Recording PlayCrowdedTeamBattle(const battle::Content& content) {
  sim::Recording recording;
  recording.match.set_room_id(kRoomId);
  recording.match.set_type(qz::ToInt(qz::RoomType::Double));
  std::vector<battle::AIFileData> files;
  for (int seat = 1; seat <= kPlayers; ++seat) {
    const auto file = fmt::format("AI/zuanshi{}.ai", seat);
    files.push_back(battle::LoadAIFile(content.PathOf(file)).data.value());
    war::BattleArenaProto& player = *recording.match.add_arenaprotos();
    player.set_uid(seat);
    player.set_stand(seat);
    battle::CopyArmy(files.back().playerData, player);
  }
  const auto& records = recording.match.arenaprotos();
  const battle::LoadingParams params{.roomType = qz::RoomType::Double,
                                     .roomId = kRoomId,
                                     .vPlayerData = {records.begin(), records.end()}};
  sim::LocalRoom room;
  std::vector<std::unique_ptr<sim::Client>> games;
  for (int seat = 1; seat <= kPlayers; ++seat) {
    battle::LoadedBattle loaded = sim::Load(content, params, records[seat - 1]);
    room.Seat(*loaded.battle);
    loaded.battle->AddAI(
        std::make_unique<battle::AIManager>(*loaded.battle, files[seat - 1].vActionsData, seat));
    games.push_back(std::make_unique<sim::Client>(std::move(loaded.battle), kFramesPerSecond));
  }
  const auto isOver = [&] {
    return std::ranges::all_of(games, [](const auto& game) { return game->HasVerdict(); });
  };
  for (int turn = 1; turn <= kLastTurn + 60 && !isOver(); ++turn) {
    if (turn == kLastTurn) room.Add(qz::MakeAction({1, qz::command::Yield{}}));
    const war::BattleResponse closed = room.CloseTurn();
    for (const auto& game : games) {
      game->battle().OnGameLogicRes(closed);
      game->ShowForATurn();
    }
  }
  recording.turns = room.GetHistory();
  return recording;
}

void RefereeOneCrowdedTeamBattle(benchmark::State& state) {
  qz::SetLogLevel(qz::LogLevel::Error);
  const server::Content& content = test::ServerContent();
  const sim::Recording recording = PlayCrowdedTeamBattle(*content.battle);

  const int lastTurn = recording.turns.id();
  double cpuSeconds = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    const battle::Ruling ruling = battle::JudgeRecording(
        *content.battle, content.constants, recording.match, recording.turns, lastTurn);
    cpuSeconds += ThreadSeconds() - start;
    if (!ruling.error.empty() || !ruling.loser) {
      return state.SkipWithError("the battle cannot be ruled on");
    }
    state.counters["fouls"] = static_cast<double>(ruling.fouls.size());
  }
  const double battleSeconds = lastTurn * qz::TurnLength;
  const double perRuling = cpuSeconds / static_cast<double>(state.iterations());
  state.counters["battle_s"] = battleSeconds;
  state.counters["commands"] = CountCommands(recording.turns);
  state.counters["ruling_cpu_ms"] = perRuling * 1000;
  state.counters["core_percent_per_room"] = 100 * perRuling / battleSeconds;
  state.counters["goal_core_percent"] = kGoalCorePercent;
}

BENCHMARK(RefereeOneCrowdedTeamBattle)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->ComputeStatistics("min",
                        [](const std::vector<double>& runs) { return std::ranges::min(runs); })
    ->ComputeStatistics("max",
                        [](const std::vector<double>& runs) { return std::ranges::max(runs); })
    ->Unit(benchmark::kMillisecond);

}  // namespace
