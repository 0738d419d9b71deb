/*
 * Checks which battles and replay files the store keeps, using a real database and folder.
 * Settle() plays the server's part: it opens a transaction, takes a room number, writes the
 * replay, adds the log, commits and then tells the store. The tests then compare the room lists
 * with the files left on disk. Reopen() stands for a new start on the same data, optionally with a
 * smaller byte budget.
 */
#include "server/storage/BattleLogStore.h"

#include <gmock/gmock.h>

#include <fstream>

#include "server/storage/Database.h"
#include "support/Folders.h"

namespace test {
namespace {

using server::BattleLog;
using server::BattleLogStore;
using testing::ElementsAreArray;

// 2^40 bytes, far more than these tests write, so only the limits by count apply unless a test
// passes its own budget.
constexpr std::uintmax_t kLots = std::uintmax_t{1} << 40;

class BattleLogs : public testing::Test {
 protected:
  // A settled battle of these players (0 is the computer) with a replay of `bytes`.
  int Settle(std::vector<int> players, std::optional<int> recommendedStar = std::nullopt,
             std::size_t bytes = 100) {
    database.Begin();
    BattleLog log{.roomId = store->NewRoomId()};
    log.battle.set_path(std::to_string(log.roomId) + ".replay");
    std::filesystem::create_directories(replays);
    std::ofstream(replays / log.battle.path()) << std::string(bytes, 'r');
    for (const int player : players) log.battle.add_doublebattlelog()->set_uid(player);
    store->Add(log, recommendedStar);
    database.Commit();
    // Has to follow the commit: replays that Add lets go are deleted only once the database no
    // longer needs them.
    store->OnSaved();
    return log.roomId;
  }

  std::vector<int> Rooms(const std::vector<BattleLog>& logs) {
    std::vector<int> rooms;
    for (const BattleLog& log : logs) rooms.push_back(log.roomId);
    return rooms;
  }

  std::vector<int> History(int player) { return Rooms(store->History(player, 2, 100)); }
  std::vector<int> Recommended(int lowest, int highest) {
    return Rooms(store->Recommended(2, lowest, highest, 100));
  }
  bool HasReplay(int room) {
    return std::filesystem::exists(replays / (std::to_string(room) + ".replay"));
  }
  void Reopen(std::uintmax_t budget = kLots) {
    store.reset();
    store.emplace(database, replays, budget);
  }

  // The order matters: the database opens inside the folder and the store uses both. Destruction
  // runs backwards, so the store goes first and the folder last.
  TempFolder folder;
  std::filesystem::path replays = folder.path() / "battle";
  server::Database database{folder.path() / "game.sqlite"};
  std::optional<BattleLogStore> store{std::in_place, database, replays, kLots};
};

// Returns the last count rooms, newest first; rooms must hold at least that many, or the iterator
// runs past the end.
std::vector<int> Newest(const std::vector<int>& rooms, std::size_t count) {
  return {rooms.rbegin(), rooms.rbegin() + static_cast<std::ptrdiff_t>(count)};
}

TEST_F(BattleLogs, KeepEachPlayersNewestAndEachStarsNewestRecommendedAndNothingElse) {
  std::vector<int> annVsBob;
  for (int battle = 0; battle < 25; ++battle) annVsBob.push_back(Settle({1, 2}, 3));
  EXPECT_THAT(History(1), ElementsAreArray(Newest(annVsBob, 20)));
  EXPECT_THAT(History(2), ElementsAreArray(Newest(annVsBob, 20)));
  // Of 25 battles the last 20 stay, indexes 5 to 24, so 4 is the newest one lost.
  EXPECT_FALSE(HasReplay(annVsBob[4]));
  EXPECT_TRUE(HasReplay(annVsBob[5]));

  // Cat's one battle at 7 stars stays offered, and downloadable, after she has played 30 more.
  const int offered = Settle({3, 0}, 7);
  std::vector<int> catsLater;
  for (int battle = 0; battle < 30; ++battle) catsLater.push_back(Settle({3, 0}));
  EXPECT_THAT(History(3), ElementsAreArray(Newest(catsLater, 20)));
  EXPECT_THAT(Recommended(7, 7), testing::ElementsAre(offered));
  EXPECT_TRUE(HasReplay(offered));
  // Kept are indexes 10 to 29 of her 30 later battles; nothing else holds on to number 9.
  EXPECT_FALSE(HasReplay(catsLater[9]));

  // Newer recommended battles at 3 stars push Ann's out of the list, but not out of her history.
  std::vector<int> danVsEve;
  // Ten battles fill the whole list for 3 stars, which leaves no place for the earlier ones.
  for (int battle = 0; battle < 10; ++battle) danVsEve.push_back(Settle({4, 5}, 3));
  EXPECT_THAT(Recommended(0, 5), ElementsAreArray(Newest(danVsEve, 10)));
  EXPECT_THAT(History(1), ElementsAreArray(Newest(annVsBob, 20)));
  EXPECT_TRUE(HasReplay(annVsBob[5]));
}

TEST_F(BattleLogs, ReplaysBeyondTheBudgetGoOldestFirst) {
  Reopen(1000);
  std::vector<int> rooms;
  for (int battle = 0; battle < 6; ++battle) rooms.push_back(Settle({1, 2}, 3, 300));
  // Three replays of 300 bytes fit into 1000 and a fourth would make 1200. A battle whose replay
  // goes also leaves the history.
  EXPECT_THAT(History(1), ElementsAreArray(Newest(rooms, 3)));
  EXPECT_EQ(store->ReplayBytes(), 900U);
  EXPECT_FALSE(HasReplay(rooms[2]));
  EXPECT_TRUE(HasReplay(rooms[3]));
}

TEST_F(BattleLogs, WhatATransactionLetsGoStaysUntilItIsSaved) {
  // Two replays of 200 bytes exceed this budget, so adding the second gives up the first.
  Reopen(250);
  const int first = Settle({1, 2}, 3, 200);
  database.Begin();
  BattleLog log{.roomId = store->NewRoomId()};
  log.battle.set_path("second.replay");
  std::ofstream(replays / log.battle.path()) << std::string(200, 'r');
  log.battle.add_doublebattlelog()->set_uid(1);
  store->Add(log, 3);
  database.Rollback();
  // Tells the store to forget its pending deletion and the second replay's bytes; otherwise the
  // first file would be lost although its row came back with the rollback.
  store->OnUndone();
  EXPECT_TRUE(HasReplay(first));
  EXPECT_EQ(store->ReplayBytes(), 200U);
}

TEST_F(BattleLogs, AStartForgetsUnsettledRoomsAndStrayReplaysButNoRoomNumber) {
  const int kept = Settle({1, 2});
  database.Begin();
  // Both numbers are committed without a battle being added, as if the server had stopped in the
  // middle of a game.
  const int unsettled = store->NewRoomId();
  const int newest = store->NewRoomId();
  database.Commit();
  std::ofstream(replays / "stray.replay") << "x";
  Reopen();
  EXPECT_FALSE(std::filesystem::exists(replays / "stray.replay"));
  EXPECT_TRUE(HasReplay(kept));
  EXPECT_EQ(database.Number("SELECT count(*) FROM battle WHERE id = ?", unsettled), 0);
  database.Begin();
  // The rows of the unsettled rooms are gone by now, so the next number cannot be derived from the
  // rows that remain.
  EXPECT_GT(store->NewRoomId(), newest);
  database.Commit();
}

}  // namespace
}  // namespace test
