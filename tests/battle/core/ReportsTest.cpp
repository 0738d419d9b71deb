/*
 * Plays small battles in an Arena and checks the reports a battle makes of kills and ended waves,
 * and the way its outcome is settled. Online tests make kills or wave ends, run the clock so that
 * messages reach the recorder, and play the server by delivering turns, whose ids measure how long
 * a report has waited and whose commands can be its echoes. Offline kills show directly in the
 * economy. Outcome tests name a loser through a King's fall or SetLoser and read the result data
 * given to the recorder.
 */
#include <gmock/gmock.h>

#include "battle/actor/King.h"
#include "protocol/pb/BattleProto.pb.h"
#include "support/battle/Arena.h"

namespace battle {
namespace {

using namespace qz::command;
using qz::GameEnemyType;
using qz::WorldType;
using test::Arena;

test::ArenaOptions Online(GameEnemyType enemy = GameEnemyType::Normal, int players = 2) {
  test::ArenaOptions options{.players = players, .kings = true};
  options.room.roomId = 123;
  options.room.gameType = qz::GameType::Network;
  options.room.gameEnemyType = enemy;
  return options;
}

// With no commands a turn only moves the turn number on; with them it plays the server's echo.
void Deliver(Arena& arena, int id, const std::vector<qz::BattleCommand>& commands = {}) {
  war::BattleResponse turn;
  turn.set_id(id);
  for (const auto& command : commands) *turn.add_actionproto() = qz::MakeAction(command);
  arena->OnGameLogicRes(turn);
}

// The second of running closes this kill's report before the next kill is added, so 25 calls make
// 25 reports.
void ReportAKill(Arena& arena, WorldType world = WorldType::Left) {
  arena->reports.AddKill(world, 10, 1);
  arena.RunSeconds(1);
}

TEST(Reports, KillsPayByWhoMadeThem) {
  Arena arena(Online(GameEnemyType::Normal, 4));
  for (const auto killer : {std::optional(1), std::optional(3), std::optional<int>()}) {
    arena.AddMonster({1500, 100}).ChangeHp(-9999, true, std::nullopt, killer);
  }
  arena->reports.AddKill(WorldType::Right, 10, 2);
  arena.RunSeconds(3);

  const auto sent = arena.recorder.SentCommands();
  ASSERT_EQ(sent.size(), 1u) << "the other side reports its own, and quiet seconds nothing";
  // Player 1's own kill pays the full 10, while the kills by teammate 3 and by nobody pay half, 5
  // each. The number counts player 1's kill alone.
  EXPECT_EQ(std::get<KillMonster>(sent[0].data).coin, 10 + 5 + 5);
  EXPECT_EQ(std::get<KillMonster>(sent[0].data).num, 1);
  EXPECT_EQ(arena->economy[3].iKillNum, 1);
}

TEST(Reports, WithoutAnEchoAreResentThreeTimesOnceOverdue) {
  Arena arena(Online());
  Deliver(arena, 50);
  ReportAKill(arena);
  // The report was made in turn 50. Eight turns later it is not yet overdue; at 59 it is. Six
  // seconds then give room for the three repeats, 1 + 3 = 4 messages, after which the report is
  // given up and nothing stays pending.
  Deliver(arena, 58);
  arena.RunSeconds(2);
  EXPECT_EQ(arena.recorder.messages.size(), 1u);
  Deliver(arena, 59);
  arena.RunSeconds(6);
  EXPECT_EQ(arena.recorder.messages.size(), 4u);
  EXPECT_EQ(arena->reports.GetPendingCount(), 0u);
}

TEST(Reports, MadeWhileCatchingUpWaitAndGoTwentyAtATime) {
  Arena arena(Online());
  arena->seat.bIsChasingFrame = true;
  for (int i = 0; i < 25; ++i) ReportAKill(arena);
  EXPECT_TRUE(arena.recorder.messages.empty());

  arena->seat.bIsChasingFrame = false;
  Deliver(arena, 100);
  arena.RunSeconds(1);
  // 25 reports were waiting, so 20 is a limit and not merely all there was.
  ASSERT_EQ(arena.recorder.messages.size(), 1u);
  EXPECT_EQ(arena.recorder.messages[0].size(), 20u);
}

TEST(Reports, OfflineKillsPayTheirFractionsToo) {
  Arena arena;
  arena->reports.AddKill(WorldType::Left, 5, std::nullopt);
  arena->reports.AddKill(WorldType::Left, 3, std::nullopt);
  const double before = arena->economy[1].coinNum;
  arena.RunSeconds(1.1);
  EXPECT_DOUBLE_EQ(arena->economy[1].coinNum - before, 4) << "half of 5, and half of 3";

  // Half of 5 is 2.5, which takes the gain from 4 to 6.5; rounding down would give 6 or less.
  arena->reports.AddKill(WorldType::Left, 5, std::nullopt);
  arena.RunSeconds(1);
  EXPECT_DOUBLE_EQ(arena->economy[1].coinNum - before, 6.5);
}

TEST(Reports, OnlineKillsGoAsWholeCoins) {
  Arena arena(Online());
  arena->reports.AddKill(WorldType::Left, 5, std::nullopt);
  arena.RunSeconds(1);
  war::BattleResponse echo;
  *echo.add_actionproto() = qz::MakeAction(arena.recorder.SentCommands().at(0));
  EXPECT_EQ(echo.actionproto(0).data(0), 2);
}

// Against a computer both wave reports carry one id, and an echo settles the first of that id in
// the turn it names, whichever player it was made for.
TEST(Reports, AnEchoSettlesTheFirstPendingReportOfItsTurnAndId) {
  Arena arena(Online(GameEnemyType::AI));
  Deliver(arena, 20);
  arena->reports.ReportWaveEnd(2);
  arena->reports.ReportWaveEnd(3);
  const auto sent = arena.recorder.SentCommands();
  ASSERT_EQ(sent.size(), 4u);
  // Each wave end gives two reports, for player 1 and then player 2, so sent[2] is player 1's of
  // wave 3. All four were made in turn 20; moved to turn 19, its echo matches none of them.
  qz::BattleCommand elsewhere = sent[2];
  std::get<WaveEnd>(elsewhere.data).sentAtTurn = 19;
  Deliver(arena, 21, {sent[1], elsewhere});
  EXPECT_EQ(arena->reports.GetPendingCount(), 3u) << "the second echo names no pending turn";

  // Nine turns after 20 the three left over are overdue.
  Deliver(arena, 29);
  arena.RunSeconds(1);
  const auto& resent = arena.recorder.messages.back();
  ASSERT_EQ(resent.size(), 3u);
  EXPECT_EQ(resent[0].playerId, 2) << "newest first";
  EXPECT_EQ(resent[1].playerId, 1);
  EXPECT_EQ(resent[2].playerId, 2) << "player 1's report of that id went with player 2's echo";
}

TEST(Reports, OnlyTheOwnReportsFoundAtEntryAreNotMadeAgain) {
  Arena arena(Online(GameEnemyType::Copy));
  war::ReconnectedResponse played;
  played.set_id(1);
  auto& turn = *played.add_battleresponse();
  turn.set_id(1);
  *turn.add_actionproto() = qz::MakeAction({1, KillMonster{.uniq = 1}});
  *turn.add_actionproto() = qz::MakeAction({2, KillMonster{.uniq = 2}});
  arena->OnHistory(played, true);
  Deliver(arena, 2, {{1, KillMonster{.uniq = 3}}});

  // This first own kill is held back because the history already holds one report of player 1.
  // Player 2's entry there holds back nothing, so both later kills are sent.
  ReportAKill(arena, WorldType::Left);
  EXPECT_TRUE(arena.recorder.messages.empty());
  ReportAKill(arena, WorldType::Right);
  ReportAKill(arena, WorldType::Left);
  EXPECT_EQ(arena.recorder.messages.size(), 2u)
      << "an echo after entry leaves the mark where it was";
}

TEST(Outcome, TheFirstKingToFallLosesWhateverFollows) {
  Arena arena(Online());
  arena.Execute(1, Yield{});
  EXPECT_FALSE(arena->IsGameOver()) << "his fall is still being shown";
  // The first fall has already named Left, and SetLoser then makes it final, so neither this
  // surrender nor the call for Right changes it.
  arena.Execute(2, Yield{});
  arena->SetLoser(WorldType::Left);
  arena->SetLoser(WorldType::Right);

  EXPECT_EQ(arena->outcome.GetLoser(), WorldType::Left);
  EXPECT_EQ(arena.recorder.Count("fallen -1"), 1);
  EXPECT_EQ(arena.recorder.Count("fallen 1"), 0);
  EXPECT_EQ(arena.recorder.Count("yield"), 1) << "only the other side's is announced";
  EXPECT_EQ(arena.recorder.Count("result 0 123100110020"), 1);
  EXPECT_TRUE(arena.recorder.results.empty()) << "the server has the last word";
}

TEST(Outcome, AWinDeclaredWhileTheFallenKingIsShownHolds) {
  Arena arena({.room = {.roomType = qz::RoomType::Mission,
                        .gameType = qz::GameType::NoNetwork,
                        .selfWorld = WorldType::Left,
                        .playerId = 1},
               .kings = true});
  arena.Execute(1, Yield{});
  ASSERT_EQ(arena.recorder.Count("fallen -1"), 1);
  // A fallen King names a loser, but the battle is not over until SetLoser, so this call can still
  // overrule Left. The next one comes after the end and is ignored.
  arena->SetLoser(WorldType::Right);
  arena->SetLoser(WorldType::Left);

  EXPECT_EQ(arena->outcome.GetLoser(), WorldType::Right);
  ASSERT_EQ(arena.recorder.results.size(), 1u);
  EXPECT_TRUE(arena.recorder.results[0].bWin);
}

TEST(Outcome, TheServersVerdictOpensTheResultWithTheRoomsBests) {
  Arena arena(Online());
  arena->SetLoser(WorldType::Left);
  war::BattleResultResponse reply;
  for (const int uid : {1001, 1002}) {
    auto& result = *reply.add_result();
    result.set_uid(uid);
    // Only 1001 is marked as the winner, and the reply decides bWin although the battle had Left
    // as the loser. Both share 500 in max_attack, while kill_role is the uid itself, so 1002 leads
    // there.
    result.set_state(uid == 1001);
    result.set_max_attack(500);
    result.set_kill_role(uid);
  }
  arena->OnGameResult(reply);

  ASSERT_EQ(arena.recorder.results.size(), 1u);
  const FightOverData& result = arena.recorder.results[0];
  EXPECT_TRUE(result.bWin);
  EXPECT_EQ(result.bests.max_attack.playerId, 1) << "the first of equals";
  EXPECT_EQ(result.bests.kill_role.playerId, 2);
}

TEST(Outcome, ATeamReplayComparesEachSidesBetterPlayer) {
  Arena arena(
      {.room = {.roomType = qz::RoomType::Video, .gameType = qz::GameType::Video}, .players = 4});
  // Players 1 and 3 stand on the left, 2 and 4 on the right, so the better ones have 300 and 400,
  // where sums would give 400 and 600.
  for (const int playerId : {1, 2, 3, 4}) arena->economy.UpdatePower(playerId * 100, playerId);
  arena->SetLoser(WorldType::Left);
  const FightOverData& result = arena.recorder.results.at(0);
  EXPECT_EQ(result.win, WorldType::Right);
  EXPECT_EQ(result.sides.power.left, 300);
  EXPECT_EQ(result.sides.power.right, 400);
}

}  // namespace
}  // namespace battle
