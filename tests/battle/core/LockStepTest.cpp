// Whole battles on the shipped content, with a client for each seat.
#include <gtest/gtest.h>

#include <limits>

#include "battle/GameDataManager.h"
#include "battle/actor/ActorBase.h"
#include "battle/actor/ActorManager.h"
#include "battle/ai/AIManager.h"
#include "battle/driver/FrameDriver.h"
#include "battle/setup/LoadBattle.h"
#include "rules/GameTables.h"
#include "rules/Log.h"
#include "sim/LocalRoom.h"
#include "support/battle/Match.h"
#include "support/battle/ShippedContent.h"

namespace battle {
namespace {

using qz::RoomType;
using test::ShippedContent;

constexpr int kMaxTurns = 20000;

// A battle under its real driver, at a display rate of its own. It notes the hash at every turn.
class Client final : private BattleObserver {
 public:
  Client(const LoadingParams& params, std::optional<int> seat, double framesPerSecond)
      : frameTime_(1 / framesPerSecond) {
    const auto user = seat ? std::optional(params.vPlayerData[*seat - 1]) : std::nullopt;
    const qz::Constants& constants = ShippedContent().tables().common.GetConstants();
    battle = LoadBattle(ShippedContent(), constants, params, user).battle;
    battle->SetObserver(this);
    BuildBattle(*battle);
    driver_ = MakeDriver(*battle);
  }

  void FollowScript() {
    const int seat = *battle->room.playerId;
    const AIScript script = test::ShippedAIFile(test::ScriptOfSeat(seat)).vActionsData;
    battle->AddAI(std::make_unique<AIManager>(*battle, script, seat));
  }

  void ShowForATurn() {
    for (due_ += qz::TurnLength; due_ >= frameTime_; due_ -= frameTime_)
      driver_->Update(frameTime_);
  }

  bool HasVerdict() const { return verdictHash.has_value(); }

  std::unique_ptr<GameDataManager> battle;
  std::vector<std::uint64_t> hashes;
  std::optional<std::uint64_t> verdictHash;

 private:
  void OnGameFrame() override {
    if (HasVerdict()) return;
    if (battle->outcome.GetLoser()) verdictHash = battle->GetStateHash();
    if (battle->GetFrameCount() % qz::GameFramesPerLocksetpTurn != 0) return;
    hashes.push_back(battle->GetStateHash());
    TapAround();
  }

  // Each player looks at other things, which must not matter.
  void TapAround() {
    const auto& actors = battle->ActorMng(qz::WorldType::Left).GetAllActors();
    actors[(hashes.size() + battle->room.playerId.value_or(0)) % actors.size()]->OnTouchEnded();
  }

  std::unique_ptr<FrameDriver> driver_;
  const double frameTime_;
  double due_ = 0;
};

class LockStep : public testing::Test {
 protected:
  Client& Join(const LoadingParams& params, int seat) {
    constexpr std::array kDisplayRates{60.0, 23.0, 144.0, 7.0};
    clients_.push_back(std::make_unique<Client>(params, seat, kDisplayRates[seat - 1]));
    room_.Seat(*clients_.back()->battle);
    return *clients_.back();
  }

  void PlayTurns(int count) {
    for (int i = 0; i < count && !IsOver(); ++i) {
      const war::BattleResponse turn = room_.CloseTurn();
      for (const auto& client : clients_) {
        client->battle->OnGameLogicRes(turn);
        client->ShowForATurn();
      }
    }
  }

  bool IsOver() const { return std::ranges::all_of(clients_, &Client::HasVerdict); }

  void ExpectInStep(const Client& client) const {
    const Client& first = *clients_.front();
    const auto [ours, theirs] = std::ranges::mismatch(first.hashes, client.hashes);
    EXPECT_TRUE(ours == first.hashes.end() || theirs == client.hashes.end())
        << "apart from turn " << ours - first.hashes.begin() + 1;
    EXPECT_EQ(first.verdictHash, client.verdictHash);
  }

  void ExpectReplayInStep(const LoadingParams& params) const {
    war::MatchSuccessResponse match;
    match.set_room_id(params.roomId);
    match.set_type(qz::ToInt(params.roomType));
    for (const auto& player : params.vPlayerData) *match.add_arenaprotos() = player;
    Client viewer(MakeReplayParams(ShippedContent(), match, room_.GetHistory()).value(), {}, 2);
    for (int turn = 0; turn < kMaxTurns && !viewer.HasVerdict(); ++turn) viewer.ShowForATurn();
    ExpectInStep(viewer);
  }

  sim::LocalRoom room_;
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
  for (int seat = 1; seat <= GetParam().clients; ++seat) Join(params, seat).FollowScript();
  PlayTurns(kMaxTurns);

  ASSERT_TRUE(IsOver());
  EXPECT_GT(clients_.front()->battle->waves.GetCurWave(), 1);
  for (const auto& client : clients_) ExpectInStep(*client);
  ExpectReplayInStep(params);
}

INSTANTIATE_TEST_SUITE_P(
    LockStep, EveryRoom,
    testing::Values(RoomCase{RoomType::Single, 2, 2}, RoomCase{RoomType::Arena, 2, 2},
                    RoomCase{RoomType::Double, 4, 4}, RoomCase{RoomType::AI, 2, 1},
                    RoomCase{RoomType::Mirror, 2, 1}),
    [](const auto& info) { return std::to_string(qz::ToInt(info.param.type)); });

int CountActions(const war::ReconnectedResponse& history) {
  int count = 0;
  for (const auto& turn : history.battleresponse()) count += turn.actionproto_size();
  return count;
}

TEST_F(LockStep, ReenteringRebuildsTheBattleAndRepeatsNothing) {
  LoadingParams params = test::MakeMatch(RoomType::AI, 2);
  Join(params, 1).FollowScript();
  PlayTurns(900);
  params.battleData = room_.GetHistory();
  Client returner(params, 1, 60);
  sim::LocalRoom listener;
  listener.Seat(*returner.battle);

  for (int i = 0; i < 100; ++i) returner.ShowForATurn();
  ASSERT_GE(returner.hashes.size(), 895u);
  ExpectInStep(returner);

  // It may send only what the first client had not yet got into a turn.
  PlayTurns(4);
  const int onTheirWay = CountActions(room_.GetHistory()) - CountActions(*params.battleData);
  EXPECT_LE(listener.CloseTurn().actionproto_size(), onTheirWay);
}

// Any type but surrender, for any seat, with values that mean something, nothing, or too much.
war::ActionProto MakeHostileAction(Random& dice) {
  const auto& rows = ShippedContent().tables().actors;
  const auto anyKey = [&](const auto& table) {
    return std::next(table.begin(), dice.Between(0, table.size() - 1))->first;
  };
  const int tile = dice.Between(0, 6);
  const int small = dice.Between(-1, 3);
  std::vector<int> values;
  const auto type = static_cast<qz::CommandType>(dice.Between(1, 18));
  if (type == qz::CommandType::AddUnit) {
    values = {small, anyKey(rows.GetSoldierInfos()), tile};
  } else if (type == qz::CommandType::AddHero) {
    values = {small, anyKey(rows.GetHeroInfo())};
  } else if (type == qz::CommandType::BuyMonster) {
    values = {anyKey(rows.GetMonsterInfo())};
  } else {
    values = {tile, tile, small, small, small};
  }
  using Limits = std::numeric_limits<int>;
  if (dice.Between(1, 8) == 1) values.front() = small > 0 ? Limits::max() : Limits::min();
  if (dice.Between(1, 8) == 1) values.pop_back();

  war::ActionProto action;
  action.set_uid(dice.Between(0, 3));
  action.set_type(qz::ToInt(type));
  for (const int value : values) action.add_data(value);
  return action;
}

class HostileCommands : public LockStep, public testing::WithParamInterface<int> {};

TEST_P(HostileCommands, LeaveEveryClientAliveAndInStep) {
  const LoadingParams params = test::MakeMatch(RoomType::Friend, 2, GetParam());
  Join(params, 1);
  Join(params, 2);
  Random dice;
  dice.Seed(GetParam());
  qz::SetLogLevel(qz::LogLevel::Error);
  for (int turn = 0; turn < 2000 && !IsOver(); ++turn) {
    room_.Add(MakeHostileAction(dice));
    room_.Add(MakeHostileAction(dice));
    PlayTurns(1);
  }
  room_.Add(qz::MakeAction({1, qz::command::Yield{}}));
  PlayTurns(20);
  qz::SetLogLevel(qz::LogLevel::Info);

  ASSERT_TRUE(IsOver());
  ExpectInStep(*clients_.back());
}

INSTANTIATE_TEST_SUITE_P(LockStep, HostileCommands, testing::Values(1, 2, 3));

}  // namespace
}  // namespace battle
