#include "server/storage/Database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "server/Failure.h"
#include "support/Folders.h"
#include "support/server/TestServer.h"

namespace test {
namespace {

namespace fs = std::filesystem;

fs::perms ModeOf(const fs::path& file) { return fs::status(file).permissions(); }

// The file holds the password hashes and the keys of the accounts.
TEST(Database, ItsFileAndJournalAreTheOwnersAloneEvenWhenTheyWereNot) {
  TempFolder folder;
  const fs::path file = folder.path() / "game.sqlite";
  std::ofstream{file};
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  server::Database database(file);
  database.Run("INSERT INTO account VALUES ('id', 'ann', 'hash')");
  for (const char* part : {"game.sqlite", "game.sqlite-wal"}) {
    EXPECT_EQ(ModeOf(folder.path() / part), fs::perms::owner_read | fs::perms::owner_write) << part;
  }
}

TEST(Database, TheServersDataFolderAndKeyAreItsOwnersAloneEvenWhenTheyWereNot) {
  TestServer server;
  server.Stop();
  fs::permissions(server.DataFolder(),
                  fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                      fs::perms::others_exec,
                  fs::perm_options::add);
  fs::permissions(server.SignKeyFile(), fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::add);
  server.Start();
  EXPECT_EQ(ModeOf(server.DataFolder()), fs::perms::owner_all);
  for (const fs::path& file : {server.DataFolder() / "game.sqlite", server.SignKeyFile()}) {
    EXPECT_EQ(ModeOf(file), fs::perms::owner_read | fs::perms::owner_write) << file;
  }
}

// Another server on the same data would overwrite what this one saves.
TEST(Database, ItsFileIsRefusedToASecondOpeningUntilTheFirstCloses) {
  TempFolder folder;
  const fs::path file = folder.path() / "game.sqlite";
  auto first = std::make_unique<server::Database>(file);
  first->Run("INSERT INTO account VALUES ('id', 'ann', 'hash')");
  EXPECT_THROW(server::Database{file}, server::Failure);
  first.reset();
  server::Database second(file);
  EXPECT_EQ(second.Number("SELECT count(*) FROM account"), 1);
}

// The journal is copied back by a thread of its own, and starts over after a copy that took it all,
// so that it does not grow with every commit.
TEST(Database, ItsJournalIsCopiedBackAndReusedWithoutTheCommitsWaiting) {
  using namespace std::chrono_literals;
  TempFolder folder;
  const fs::path file = folder.path() / "game.sqlite";
  server::Database database(file);
  const std::string pageOfText(4000, 'x');
  constexpr int kRounds = 4;
  constexpr int kCommitsPerRound = 60;
  constexpr int kRowsPerCommit = server::Checkpointer::kPages / kCommitsPerRound;
  std::vector<std::uintmax_t> journalSizes;
  for (int round = 0; round < kRounds; ++round) {
    const int copies = database.JournalCopies();
    for (int commit = 0; commit < kCommitsPerRound; ++commit) {
      database.Begin();
      for (int row = 0; row < kRowsPerCommit; ++row) {
        const std::string id = fmt::format("{}-{}-{}", round, commit, row);
        database.Run("INSERT INTO account VALUES (?, ?, ?)", id, id, pageOfText);
      }
      database.Commit();
    }
    journalSizes.push_back(fs::file_size(folder.path() / "game.sqlite-wal"));
    // A pause: the copies catch up with the last commit, and the journal starts over.
    for (int last = copies, waits = 0; waits < 10'000; ++waits) {
      std::this_thread::sleep_for(1ms);
      if (const int now = database.JournalCopies(); now != last) {
        last = now;
        waits = 0;
      } else if (now > copies && waits >= 200) {
        break;
      }
    }
    ASSERT_GT(database.JournalCopies(), copies) << "round " << round;
  }
  EXPECT_LT(journalSizes.back(), 2 * journalSizes.front()) << "it grew with every round";
  EXPECT_EQ(database.Number("SELECT count(*) FROM account"),
            kRounds * kCommitsPerRound * kRowsPerCommit);
}

}  // namespace
}  // namespace test
