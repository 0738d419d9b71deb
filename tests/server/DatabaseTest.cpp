#include "server/storage/Database.h"

#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace test
