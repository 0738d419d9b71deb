// Online battles between real clients and the real server, through a network that holds, splits,
// glues and cuts the stream, with one player's game killed and started again on its own folder.
// Every seat must see the same battle at every turn, and all must hear of one result.

#include <gmock/gmock.h>

#include "battle/GameDataManager.h"
#include "client/app/ModuleControl.h"
#include "client/app/Screens.h"
#include "client/app/Services.h"
#include "client/battle/scene/WaitingSyncLayer.h"
#include "server/pb/PlayerRecord.pb.h"
#include "support/client/Battles.h"
#include "support/client/HashLog.h"
#include "support/client/Lobby.h"
#include "support/client/ResultCatcher.h"
#include "support/client/RoughNetwork.h"

namespace client {
namespace {

using qz::RoomType;
using test::BattleOf;

constexpr double kLongestCatchUp = 60;

// One player's game, with the folder that it keeps between runs.
struct Seat {
  struct Run : test::OnlineGame {
    Run(test::World& world, const test::Account& account, const std::filesystem::path& folder)
        : OnlineGame(world, account, [&] {
            Settings settings = test::TestSettings();
            settings.writableFolder = folder;
            return settings;
          }()) {}

    test::HashLog log{*this};
    test::ResultCatcher catcher{*this};
  };

  Seat(test::World& world, test::Account player) : account(std::move(player)) {
    game = std::make_unique<Run>(world, account, device.path());
    game->Join();
  }

  int GetId() { return *BattleOf(*game).room.playerId; }

  void Build(int tile) {
    battle::GameDataManager& battle = BattleOf(*game);
    battle.SendCommand(test::BuildAtPrice(battle.seat.GetCampRole().front(), tile));
  }

  // The game is killed where it stands; what it saw of the battle so far is kept.
  void Kill() {
    earlier.merge(game->log.hashes);
    game.reset();
  }

  // Started again on the same folder, it logs in through its screens, and the menu leads it back
  // into its battle through the cuts. A cut login ends in a message to answer and a second try,
  // which the login's own tests cover, so the network holds still until the menu is there.
  void Restart(test::World& world, test::RoughNetwork& network) {
    game = std::make_unique<Run>(world, account, device.path());
    network.SetCutting(false);
    ASSERT_NO_FATAL_FAILURE(game->LogIn());
    network.SetCutting(true);
    ASSERT_TRUE(test::EntersBattle(*game));
    ASSERT_TRUE(game->AdvanceUntil(
        [this] {
          return BattleOf(*game).GetFrameCount() > 0 && !game->FindByType<WaitingSyncLayer>();
        },
        kLongestCatchUp));
  }

  test::HashesByFrame Hashes() const {
    test::HashesByFrame all = game->log.hashes;
    all.insert(earlier.begin(), earlier.end());
    return all;
  }

  const test::Account account;
  const test::TempFolder device;
  std::unique_ptr<Run> game;
  test::HashesByFrame earlier;
};

class RoughOnline : public testing::Test {
 protected:
  void Start(int count, RoomType type) {
    // Logging in and matching are not what is tried here.
    network_.SetCutting(false);
    for (int number = 1; number <= count; ++number) {
      seats_.push_back(std::make_unique<Seat>(
          world_, world_.server.CreatePlayer(fmt::format("Player{}", number))));
    }
    std::vector<test::OnlineGame*> games;
    for (const auto& seat : seats_) games.push_back(seat->game.get());
    test::StartNetworkBattle(games, type);
    network_.SetCutting(true);
    std::ranges::sort(seats_, {}, [](const auto& seat) { return seat->GetId(); });
  }

  Seat& At(int playerId) { return *seats_.at(playerId - 1); }
  test::OnlineGame& Leader() { return *At(1).game; }

  // The army changes only in a preparation, as the game's controls allow.
  void Play(double seconds, const std::vector<int>& tiles) {
    ASSERT_TRUE(Leader().AdvanceUntil([this] { return BattleOf(Leader()).IsPreparing(); }, 120));
    for (const auto& seat : seats_) {
      for (const int tile : tiles) seat->Build(tile);
    }
    Leader().Advance(seconds);
  }

  // The first player surrenders once every link is whole again, and all wait for the verdict.
  void Finish() {
    network_.SetCutting(false);
    Leader().Advance(10);
    BattleOf(Leader()).SendCommand(qz::command::Yield{});
    ASSERT_TRUE(Leader().AdvanceUntil(
        [this] {
          return std::ranges::all_of(
              seats_, [](const auto& seat) { return seat->game->catcher.count > 0; });
        },
        kLongestCatchUp));
    Leader().Advance(3);
  }

  // Every frame that two seats have seen is the same in both, and each seat has seen most of them.
  void ExpectOneBattleAndOneResult() {
    test::HashesByFrame seen;
    for (const auto& seat : seats_) {
      for (const auto& [frame, hash] : seat->Hashes()) {
        const auto [known, isNew] = seen.emplace(frame, hash);
        EXPECT_TRUE(isNew || known->second == hash)
            << "player " << seat->GetId() << " differs in game frame " << frame;
      }
    }
    ASSERT_FALSE(seen.empty());
    const int frames = seen.rbegin()->first;
    for (const auto& seat : seats_) {
      const auto noted = static_cast<int>(seat->Hashes().size());
      EXPECT_GT(noted, frames / 2)
          << "player " << seat->GetId() << " saw " << noted << " of " << frames << " frames";
      ASSERT_EQ(seat->game->catcher.count, 1) << "player " << seat->GetId();
      const bool won = seat->GetId() % 2 == 0;
      EXPECT_EQ(seat->game->catcher.result->bWin, won);
      // The server has counted the battle once, with the same verdict.
      const server::PlayerRecord record = world_.server.Record(seat->account);
      const war::BattleStatsProto& stats =
          seats_.size() > 2 ? record.double_stats() : record.single_stats();
      EXPECT_EQ(stats.num(), 1) << "player " << seat->GetId();
      EXPECT_EQ(stats.win(), won ? 1 : 0) << "player " << seat->GetId();
    }
    const test::RoughNetwork::Counts& counts = network_.GetCounts();
    fmt::print("{} frames; {} connections, {} cut; {} pieces, {} glued writes\n", frames,
               counts.connections, counts.cuts, counts.pieces, counts.gluedWrites);
    EXPECT_GT(counts.cuts, 0);
    EXPECT_GT(counts.gluedWrites, 0);
  }

  test::World world_;
  test::RoughNetwork network_{world_, {.seed = 11, .secondsBetweenCuts = 20}};
  std::vector<std::unique_ptr<Seat>> seats_;
};

struct Battle {
  const char* name;
  int players;
  RoomType type;
  int restarted;  // whose game is killed and started again

  friend std::ostream& operator<<(std::ostream& out, const Battle& battle) {
    return out << battle.name;
  }
};

class RoughOnlineBattle : public RoughOnline, public testing::WithParamInterface<Battle> {};

TEST_P(RoughOnlineBattle, AllSeatsSeeOneBattleThroughCutsAndARestartedGame) {
  const Battle& battle = GetParam();
  Start(battle.players, battle.type);
  Play(qz::Rules().INIT_PREPARE_TIME + 10, {2, 3, 4});
  Seat& restarted = At(battle.restarted);
  restarted.Kill();
  Leader().Advance(5);
  ASSERT_NO_FATAL_FAILURE(restarted.Restart(world_, network_));
  restarted.game->Look(fmt::format("journey-rough-{}-back", battle.name));
  Play(30, {5, 6});
  ASSERT_NO_FATAL_FAILURE(Finish());
  ExpectOneBattleAndOneResult();
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoughOnlineBattle,
                         testing::Values(Battle{"1v1", 2, RoomType::Single, 2},
                                         Battle{"2v2", 4, RoomType::Double, 3}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace client
