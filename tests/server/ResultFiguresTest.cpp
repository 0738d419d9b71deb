// The figures of a battle's result, over loopback: the server's ruling names what the replay of the
// same battle shows.
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "battle/BattleObserver.h"
#include "battle/FightOverData.h"
#include "battle/GameDataManager.h"
#include "battle/actor/King.h"
#include "battle/driver/ReplayDriver.h"
#include "battle/setup/LoadBattle.h"
#include "protocol/ActionFile.h"
#include "protocol/AllMessages.h"
#include "rules/Players.h"
#include "server/Content.h"
#include "server/pb/PlayerRecord.pb.h"
#include "support/server/Bot.h"

namespace test {
namespace {

using enum qz::RequestID;
using namespace std::chrono_literals;
using qz::RoomType;
using testing::SizeIs;

// The result table that a replay ends with.
class ReplayTable final : public battle::BattleObserver {
 public:
  static battle::SideStatistics Of(const std::filesystem::path& file) {
    war::MatchSuccessResponse match;
    war::ReconnectedResponse turns;
    EXPECT_FALSE(protocol::ReadActionFile(file, match, turns));
    const server::Content& content = ServerContent();
    const auto params = battle::MakeReplayParams(*content.battle, match, turns);
    EXPECT_TRUE(params);
    if (!params) return {};
    battle::LoadedBattle loaded =
        battle::LoadBattle(*content.battle, content.constants, *params, std::nullopt);
    EXPECT_TRUE(loaded.battle) << loaded.error;
    if (!loaded.battle) return {};
    ReplayTable table(*loaded.battle);
    battle::BuildBattle(*loaded.battle);
    battle::ReplayDriver driver(*loaded.battle);
    for (int frame = 0; !table.sides_ && frame < 100'000; ++frame) driver.GameFrameTurn();
    EXPECT_TRUE(table.sides_) << "the replay ends";
    return table.sides_.value_or(battle::SideStatistics{});
  }

 private:
  explicit ReplayTable(battle::GameDataManager& battle) : battle_(battle) {
    battle_.SetObserver(this);
  }
  ~ReplayTable() override { battle_.SetObserver(nullptr); }

  // The result comes at once, as if the King's fall took no time to show.
  void OnKingFallen(battle::King& king) override { battle_.SetLoser(king.GetWorldType()); }
  void OnFightOver(const battle::FightOverData& result) override { sides_ = result.sides; }

  battle::GameDataManager& battle_;
  std::optional<battle::SideStatistics> sides_;
};

std::filesystem::path TheReplay(const TestServer& server) {
  for (const auto& entry : std::filesystem::directory_iterator(server.DataFolder() / "battle")) {
    if (entry.path().extension() == ".replay") return entry.path();
  }
  ADD_FAILURE() << "no replay";
  return {};
}

int WoodOf(const war::BattleResultResponse& verdict, const Account& account) {
  for (const war::BattleResultProto& result : verdict.result()) {
    if (result.uid() == account.number) return result.max_crystal();
  }
  return -1;
}

TEST(ResultFigures, TheWoodOfEachPlayerIsWhatTheReplayTableOfTheBattleShows) {
  TestServer server;
  const Account annAccount = server.CreatePlayer("ann");
  const Account bobAccount = server.CreatePlayer("bob");
  Bot ann{server, annAccount};
  Bot bob{server, bobAccount};
  for (Bot* bot : {&ann, &bob}) bot->StartMatch(RoomType::Single);
  for (Bot* bot : {&ann, &bob}) bot->AwaitMatch();
  for (Bot* bot : {&ann, &bob}) bot->Ready();
  server.Advance(30s);  // the farmers cut wood meanwhile
  bob.Surrender();
  server.Advance(1s);
  ann.ReportResult(true);
  server.Step();

  const auto verdicts = bob.Take<GameResult>();
  ASSERT_THAT(verdicts, SizeIs(1));
  const battle::SideStatistics table = ReplayTable::Of(TheReplay(server));
  const int annWood = static_cast<int>(std::floor(table.wood[qz::GetWorldByPlayerId(ann.Seat())]));
  const int bobWood = static_cast<int>(std::floor(table.wood[qz::GetWorldByPlayerId(bob.Seat())]));
  EXPECT_GT(annWood, ServerContent().constants.INIT_WOOD) << "wood was earned";
  EXPECT_EQ(WoodOf(verdicts[0], annAccount), annWood);
  EXPECT_EQ(WoodOf(verdicts[0], bobAccount), bobWood);
  EXPECT_EQ(server.Record(annAccount).single_stats().max_crystal(), annWood)
      << "the profile's best";
}

}  // namespace
}  // namespace test
