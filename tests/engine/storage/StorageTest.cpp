/*
 * Checks what outlasts a run: the key-value file, the access rights of the profile folder and the
 * store for passwords. A second store opened on the same file plays the part of the next run, so a
 * change has to be on disk when its setter returns.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/files/Package.h"
#include "engine/files/UserFolders.h"
#include "engine/storage/AtomicWrite.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/KeyValueStore.h"
#include "support/Folders.h"
#include "support/engine/ProblemTrap.h"

namespace engine {
namespace {

class KeyValueStoreTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  // Declared after the folder whose path it uses. Nothing here makes the profile folder, so the
  // first write has to.
  std::filesystem::path file = folder.path() / "profile/settings";
  test::ProblemTrap problems;
};

TEST_F(KeyValueStoreTest, EveryChangeIsThereForTheNextRun) {
  // The length of 11 keeps the zero byte and the z after it; without it the string would end after
  // 9 bytes.
  const std::string awkward("\"a\\\n 王\xff\0z", 11);
  KeyValueStore store(file);
  store.SetString(awkward, awkward);
  store.SetString("empty", "");
  store.SetInt("big", -5'000'000'000);
  store.SetBool("music", false);
  store.SetInt("gone", 1);
  store.Remove("gone");

  // The first store is still open, so nothing may wait for its destructor.
  const KeyValueStore next(file);
  EXPECT_EQ(next.GetString(awkward), awkward);
  // An empty value is still a value and must not give way to the fallback, whereas text that is no
  // number does so below.
  EXPECT_EQ(next.GetString("empty", "fallback"), "");
  EXPECT_EQ(next.GetInt("big"), -5'000'000'000);
  EXPECT_EQ(next.GetInt(awkward, 7), 7);
  EXPECT_FALSE(next.GetBool("music", true));
  EXPECT_TRUE(next.GetBool("sound", true));
  EXPECT_FALSE(next.Has("gone"));
}

TEST_F(KeyValueStoreTest, ABrokenFileIsNamedAndSetAside) {
  problems.Allow(ProblemKind::BrokenFile);
  // The value lacks its closing quote.
  const std::string torn = R"("guide" "1,2)";
  WriteAtomically(file, torn);
  KeyValueStore store(file);
  EXPECT_FALSE(store.Has("guide"));
  // The store goes on with a new file, while the old bytes are kept unchanged under .broken.
  EXPECT_TRUE(store.SetInt("guideMode", 1));
  EXPECT_EQ(ReadWholeFile(file.string() + ".broken"), torn);
  EXPECT_THAT(problems.GetSeen(), ::testing::ElementsAre(::testing::HasSubstr(file.string())));
}

TEST_F(KeyValueStoreTest, AFailedWriteIsReportedAndTriedAgain) {
  WriteAtomically(file.parent_path(), "a file where the folder should be");
  KeyValueStore store(file);
  EXPECT_FALSE(store.SetInt("level", 3));
  // The value holds for this run although it could not be written.
  EXPECT_EQ(store.GetInt("level"), 3);
  std::filesystem::remove(file.parent_path());
  // The same value again must not be skipped as unchanged, since it never reached the disk.
  EXPECT_TRUE(store.SetInt("level", 3));
  EXPECT_EQ(KeyValueStore(file).GetInt("level"), 3);
}

TEST(ProfileFolder, TheProfileAndItsSettingsAreTheOwnersAloneAlsoWhenMadeOpenBefore) {
  using std::filesystem::perms;
  const auto modeOf = [](const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & perms::mask;
  };
  const test::TempFolder home;
  const std::filesystem::path old = home.path() / "game" / "old";
  std::filesystem::create_directories(old);
  // Open to the group and to others, so that the rights must be narrowed on a folder and a file
  // that already exist.
  std::filesystem::permissions(
      old, perms::owner_all | perms::group_all | perms::others_read | perms::others_exec);
  WriteAtomically(old / "settings.txt", R"("wx" "7")");
  std::filesystem::permissions(old / "settings.txt",
                               perms::owner_read | perms::owner_write | perms::others_read);

  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  for (const char* profile : {"old", "new"}) {
    const std::filesystem::path folder = MakeProfileFolder("game", profile).value();
    KeyValueStore store(folder / "settings.txt");
    // The old profile has this key, so nothing is written there and its rights must be narrowed
    // without a write. In the new one this write makes the file.
    if (!store.Has("wx")) store.SetString("wx", "8");
    EXPECT_EQ(modeOf(folder), perms::owner_all) << profile;
    EXPECT_EQ(modeOf(folder / "settings.txt"), perms::owner_read | perms::owner_write) << profile;
  }
  unsetenv("XDG_DATA_HOME");
}

TEST(CredentialStore, WithoutASecretServiceAPasswordLastsForOneRun) {
  // No bus answers at this address, so Set returns false, yet the same store still gives the
  // password back. A second store does not know it.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", /*overwrite=*/1);
  const auto store = OpenDesktopCredentialStore("test", "default");
  EXPECT_FALSE(store->Set("pwd", "secret"));
  EXPECT_EQ(store->Get("pwd"), "secret");
  EXPECT_EQ(OpenDesktopCredentialStore("test", "default")->Get("pwd"), std::nullopt);
  store->Remove("pwd");
  EXPECT_EQ(store->Get("pwd"), std::nullopt);
}

}  // namespace
}  // namespace engine
