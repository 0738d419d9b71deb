/*
 * Feeds small battles to the network, offline and replay drivers and checks how many frames or
 * turns each lets through. The network tests hand turns to the battle as a server would, advance
 * the driver by display frames, and read the outcome from the battle, the driver and a recorder
 * that counts named events. The offline and replay tests wait for no turns: they pass in elapsed
 * seconds and count frames.
 */
#include <gtest/gtest.h>

#include "battle/driver/NetworkDriver.h"
#include "battle/driver/OfflineDriver.h"
#include "battle/driver/ReplayDriver.h"
#include "protocol/pb/BattleProto.pb.h"
#include "support/battle/Arena.h"

namespace battle {
namespace {

war::BattleResponse Turn(int id, bool buysFarmer = false) {
  war::BattleResponse turn;
  turn.set_id(id);
  if (buysFarmer) *turn.add_actionproto() = qz::MakeAction({1, qz::command::BuyFarmer{}});
  return turn;
}

// `lastId` says how far the history reaches and may lie beyond the listed turns; those it covers
// without listing are played as empty ones.
war::ReconnectedResponse History(int lastId, const std::vector<war::BattleResponse>& turns = {}) {
  war::ReconnectedResponse history;
  history.set_id(lastId);
  for (const auto& turn : turns) *history.add_battleresponse() = turn;
  return history;
}

class NetworkDriving : public testing::Test {
 protected:
  int Local() const { return arena_->turns.GetLockStepTurnID(); }
  void Announce() { arena_->OnGameLogicRes(Turn(arena_->turns.GetServerLockStepTurnID() + 1)); }
  void Show(int displayFrames) {
    for (int i = 0; i < displayFrames; ++i) driver_.Update(qz::FrameLength);
  }
  void PlayEvenly(int turns) {
    for (int i = 0; i < turns; ++i) {
      Announce();
      Show(qz::GameFramesPerLocksetpTurn);
    }
  }

  test::Arena arena_{{.room = {.selfWorld = qz::WorldType::Left, .playerId = 1}}};
  NetworkDriver driver_{arena_.battle()};
};

TEST_F(NetworkDriving, StartsOnceATurnIsBuffered) {
  PlayEvenly(1);
  EXPECT_EQ(arena_->GetFrameCount(), 0);
  PlayEvenly(1);
  EXPECT_EQ(arena_->GetFrameCount(), 5) << "and the wait has left no backlog";
  EXPECT_EQ(arena_.recorder.Count("start"), 1);
}

TEST_F(NetworkDriving, EverySecondStallWidensTheBufferAndCalmNarrowsIt) {
  for (const int bufferAfter : {1, 2}) {
    PlayEvenly(10);
    // Display frames with no new turn make one stall. The first leaves the buffer at 1, the second
    // takes it to 2.
    Show(40);
    EXPECT_EQ(driver_.GetBuffer(), bufferAfter);
  }
  EXPECT_EQ(arena_.recorder.Count("waiting true"), 2);

  const int stalledAt = Local();
  while (Local() < stalledAt + 240) PlayEvenly(1);
  EXPECT_EQ(driver_.GetBuffer(), 2);
  PlayEvenly(1);
  EXPECT_EQ(driver_.GetBuffer(), 1);
}

TEST_F(NetworkDriving, CatchesUpFourTurnsADisplayFrameBeforeItStarts) {
  arena_->OnHistory(History(100));
  NetworkDriver driver(arena_.battle());
  driver.Update(qz::FrameLength);
  EXPECT_EQ(Local(), 4);
  EXPECT_TRUE(arena_->seat.bIsChasingFrame);
  EXPECT_TRUE(driver.NeedsSyncOverlay());
  EXPECT_DOUBLE_EQ(driver.GetSyncProgress(), 0.04);

  // At four turns an update, 100 turns need 25 updates; with the one above these make 27.
  for (int i = 0; i < 26; ++i) driver.Update(qz::FrameLength);
  EXPECT_TRUE(driver.IsStarted());
  EXPECT_FALSE(arena_->seat.bIsChasingFrame);
}

TEST_F(NetworkDriving, OneReplyEndsThePauseOfSeveralLosses) {
  PlayEvenly(4);
  const int frames = arena_->GetFrameCount();
  driver_.OnLostConnect();
  driver_.OnLostConnect();
  Show(10);
  EXPECT_EQ(arena_->GetFrameCount(), frames);

  driver_.OnJoinGame();
  EXPECT_EQ(arena_.recorder.Count("reconnect"), 1);
  // One reply must lift both losses. The bound below stops short of 30, so turns still held in the
  // buffer do not fail the test.
  driver_.OnReconnectRes(History(30));
  Show(10);
  EXPECT_GE(Local(), 28);
}

TEST_F(NetworkDriving, FetchesAMissedTurnAndPlaysARepeatedOneOnce) {
  PlayEvenly(2);
  for (const int id : {4, 4, 5}) arena_->OnGameLogicRes(Turn(id, id == 4));
  Show(30);
  EXPECT_EQ(Local(), 2) << "turn 3 has not arrived";
  EXPECT_EQ(arena_.recorder.Count("reconnect"), 1);

  // The reply ends at 4, so turn 5 must have been kept from before. Turn 4 comes three times, each
  // with a purchase, but is paid once: 400 less two farmers is 300.
  driver_.OnReconnectRes(History(4, {Turn(3, true), Turn(4, true)}));
  Show(30);
  EXPECT_EQ(Local(), 5);
  EXPECT_EQ(arena_->economy[1].coinNum, 400 - 2 * 50);
}

TEST(Drivers, OfflineRunsOneFrameADisplayFrameAndAReplayAllThatAreDue) {
  test::Arena offline;
  // The replay below plays 40 frames in 2.01 s, about 0.05 s each, so some 20 are due here and one
  // is played.
  OfflineDriver(offline.battle()).Update(1.01);
  EXPECT_EQ(offline->GetFrameCount(), 1);

  test::Arena replay;
  ReplayDriver driver(replay.battle());
  driver.Update(2.01);
  EXPECT_EQ(replay->GetFrameCount(), 40);
  replay->SetLoser(qz::WorldType::Left);
  driver.Update(1);
  EXPECT_EQ(replay->GetFrameCount(), 40);
}

// A display that stalls, or runs slowly for a while, slows an offline battle down; once the display
// is quick again the battle goes on at its own pace instead of making up the time it lost.
TEST(Drivers, OfflineMakesNoTimeUpAfterASlowDisplay) {
  constexpr double kQuickFrame = 1.0 / 60;
  test::Arena offline;
  OfflineDriver driver(offline.battle());
  driver.Update(1.5);                               // a stall
  for (int i = 0; i < 90; ++i) driver.Update(0.1);  // a slow stretch of nine seconds
  const int before = offline->GetFrameCount();
  for (int i = 0; i < 180; ++i) driver.Update(kQuickFrame);  // three seconds at sixty a second
  // The 91 slow updates last 10.5 s but play at most 91 frames, about 4.6 s. Were the rest owed,
  // over a hundred frames would come on top of the 60 that three seconds bring.
  EXPECT_LE(offline->GetFrameCount() - before, 3 / qz::FrameLength + 2);
  EXPECT_GE(offline->GetFrameCount() - before, 3 / qz::FrameLength - 1);
}

}  // namespace
}  // namespace battle
