// Whole battles on the shipped content, with a client for each seat.
#include <gtest/gtest.h>

#include "battle/GameDataManager.h"
#include "battle/ai/AIManager.h"
#include "battle/core/Reports.h"
#include "rules/Log.h"
#include "sim/Client.h"
#include "sim/LocalRoom.h"
#include "sim/RandomBattle.h"
#include "support/battle/Match.h"
#include "support/battle/ShippedContent.h"

namespace battle {
namespace {

using qz::RoomType;
using sim::Client;
using test::ShippedContent;

constexpr int kMaxTurns = 20000;

std::unique_ptr<Client> MakeClient(const LoadingParams& params, int seat) {
  constexpr std::array kDisplayRates{60.0, 23.0, 144.0, 7.0};
  LoadedBattle loaded = sim::Load(ShippedContent(), params, params.vPlayerData[seat - 1]);
  return std::make_unique<Client>(std::move(loaded.battle), kDisplayRates[seat - 1]);
}

class LockStep : public testing::Test {
 protected:
  // The player follows the action file of the seat.
  void Join(const LoadingParams& params, int seat) {
    GameDataManager& battle = clients_.emplace_back(MakeClient(params, seat))->battle();
    room_.Seat(battle);
    const AIScript script = test::ShippedAIFile(test::ScriptOfSeat(seat)).vActionsData;
    battle.AddAI(std::make_unique<AIManager>(battle, script, seat));
  }

  void PlayTurns(int count) {
    for (int i = 0; i < count && !IsOver(); ++i) {
      stream_.push_back(room_.CloseTurn());
      for (const auto& client : clients_) {
        client->battle().OnGameLogicRes(stream_.back());
        client->ShowForATurn();
      }
    }
  }

  bool IsOver() const { return std::ranges::all_of(clients_, &Client::HasVerdict); }

  void ExpectInStep(const Client& client) const {
    EXPECT_EQ(clients_.front()->FindDivergence(client), std::nullopt);
    EXPECT_EQ(clients_.front()->HasVerdict(), client.HasVerdict());
  }

  void ExpectReplayInStep(const LoadingParams& params) const {
    sim::Recording recording{.turns = room_.GetHistory()};
    recording.match.set_room_id(params.roomId);
    recording.match.set_type(qz::ToInt(params.roomType));
    for (const auto& player : params.vPlayerData) *recording.match.add_arenaprotos() = player;
    Client viewer(sim::LoadReplay(ShippedContent(), recording).battle, 2);
    for (int turn = 0; turn < kMaxTurns && !viewer.HasVerdict(); ++turn) viewer.ShowForATurn();
    ExpectInStep(viewer);
  }

  sim::LocalRoom room_;
  std::vector<war::BattleResponse> stream_;  // every turn so far
  std::vector<std::unique_ptr<Client>> clients_;
};

struct RoomCase {
  RoomType type;
  int players;
  int clients;
};

class EveryRoom : public LockStep, public testing::WithParamInterface<RoomCase> {};

TEST_P(EveryRoom, AllSeatsAndTheReplayAgreeUpToTheVerdict) {
  const LoadingParams params = test::MakeMatch(GetParam().type, GetParam().players);
  for (int seat = 1; seat <= GetParam().clients; ++seat) Join(params, seat);
  PlayTurns(kMaxTurns);

  ASSERT_TRUE(IsOver());
  EXPECT_GT(clients_.front()->battle().waves.GetCurWave(), 1);
  for (const auto& client : clients_) ExpectInStep(*client);
  ExpectReplayInStep(params);
}

INSTANTIATE_TEST_SUITE_P(
    LockStep, EveryRoom,
    testing::Values(RoomCase{RoomType::Single, 2, 2}, RoomCase{RoomType::Friend, 2, 2},
                    RoomCase{RoomType::Arena, 2, 2}, RoomCase{RoomType::Double, 4, 4},
                    RoomCase{RoomType::AI, 2, 1}, RoomCase{RoomType::Mirror, 2, 1}),
    [](const auto& info) { return std::to_string(qz::ToInt(info.param.type)); });

int CountActions(const war::ReconnectedResponse& history) {
  int count = 0;
  for (const auto& turn : history.battleresponse()) count += turn.actionproto_size();
  return count;
}

// The parameter is how many turns fit the entry record; the others follow one by one.
class Reentering : public LockStep, public testing::WithParamInterface<int> {};

TEST_P(Reentering, RebuildsTheBattleAndRepeatsNothing) {
  constexpr int kTurnsPlayed = 900;
  LoadingParams params = test::MakeMatch(RoomType::AI, 2);
  Join(params, 1);
  PlayTurns(GetParam());
  params.battleData = room_.GetHistory();
  PlayTurns(kTurnsPlayed - GetParam());
  const int played = CountActions(room_.GetHistory());

  const auto returner = MakeClient(params, 1);
  sim::LocalRoom listener;
  listener.Seat(returner->battle());
  for (const auto& turn : std::span(stream_).subspan(GetParam())) {
    returner->battle().OnGameLogicRes(turn);
  }
  for (int i = 0; i < 100; ++i) returner->ShowForATurn();
  ASSERT_GE(std::ssize(returner->GetHashes()), kTurnsPlayed - 5);
  ExpectInStep(*returner);

  // It may send only what the first client had not yet got into a turn. Reports whose echoes
  // came after the entry record are made again, and the server pays each report once.
  PlayTurns(4);
  const war::BattleResponse sent = listener.CloseTurn();
  if (GetParam() == kTurnsPlayed) {
    EXPECT_LE(sent.actionproto_size(), CountActions(room_.GetHistory()) - played);
  }
  for (const auto& action : sent.actionproto()) {
    const auto command = qz::ParserAction(action);
    EXPECT_TRUE(command && battle::ReportIdOf(*command));
  }
}

INSTANTIATE_TEST_SUITE_P(LockStep, Reentering, testing::Values(900, 100));

// One battle in each kind of room; `scripts/long-runs random-battles` plays a thousand. Each is
// refereed as the server rules on it, to the seats' own winner and without a foul.
class RandomPlayers : public testing::TestWithParam<int> {};

TEST_P(RandomPlayers, LeaveEveryClientAliveAndInStepAndBreakNoRule) {
  qz::SetLogLevel(qz::LogLevel::Error);
  const sim::BattleReport report = sim::PlayRandomBattle(ShippedContent(), GetParam());
  qz::SetLogLevel(qz::LogLevel::Info);
  EXPECT_EQ(report.error, "");
  EXPECT_GT(report.lastWave, 1);
}

INSTANTIATE_TEST_SUITE_P(LockStep, RandomPlayers, testing::Range(1, 6));

}  // namespace
}  // namespace battle
