/*
 * Runs the update layer against a signed release on a local HTTP server, and checks the launcher's
 * helpers for files, digests and the platform. The update fixture is publisher and client in one:
 * its constructor writes release 1 into the client's folder and release 2 into the served one, and
 * a test may alter either before the update runs. An update ends in a hand-over, a restart or an
 * error code, and the folder then shows what was installed.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <sodium.h>

#include <atomic>
#include <thread>

#include "battle/Content.h"
#include "client/app/NativeShell.h"
#include "client/app/Services.h"
#include "client/app/SoundUtil.h"
#include "client/battle/BattleSession.h"
#include "client/dormant/update/UpdateLayer.h"
#include "client/ui/toolkit/Nodes.h"
#include "engine/files/Package.h"
#include "support/client/Game.h"

namespace client {
namespace {

using namespace Launcher;
using Files = std::map<std::string, std::string>;

// Signs releases, and serves one on loopback.
class Publisher {
 public:
  Publisher() {
    EXPECT_GE(sodium_init(), 0);
    // Each Publisher has keys of its own, so a list signed by a second one does not fit the key in
    // the first one's settings.
    crypto_sign_keypair(Bytes(publicKey_), Bytes(secretKey_));
    server_.set_mount_point("/dlr", site.path());
    // Files other than the list wait while the release is held back.
    server_.set_file_request_handler([this](const httplib::Request& request, httplib::Response&) {
      // Runs on a server thread and spins until the test clears holdFiles, hence the atomic flag.
      while (holdFiles && !request.path.ends_with(fListName) &&
             !request.path.ends_with(kSignaturePostfix)) {
        std::this_thread::yield();
      }
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~Publisher() {
    // Must come first: a handler still spinning on the flag would keep the server thread busy, and
    // join would not return.
    holdFiles = false;
    server_.stop();
    thread_.join();
  }

  Settings ClientSettings() const {
    Settings settings = test::TestSettings();
    settings.updateServer = fmt::format("http://127.0.0.1:{}/dlr/", port_);
    settings.publisherKey = hex(publicKey_);
    return settings;
  }

  // Writes the list and its signature but none of the files, so a test can list a file that is not
  // there or a name that must be refused. The folder may be the client's or the served one.
  void WriteList(const Path& folder, int version, const Files& files) {
    std::vector<std::string> entries;
    for (const auto& [name, data] : files) {
      entries.push_back(fmt::format(R"({{"name": "{}", "code": "{}", "size": {}}})", name,
                                    fileDataMd5(data), data.size()));
    }
    std::string list =
        fmt::format(R"({{"version": {}, "dirPaths": [{{"name": "Map"}}], "fileInfoList": [{}]}})",
                    version, fmt::join(entries, ","));
    std::string signature(crypto_sign_BYTES, 0);
    // The signature covers the exact bytes of the list, so the text must not change between here
    // and the write below. Its length is fixed, so the length output is left null.
    crypto_sign_detached(Bytes(signature), nullptr, Bytes(list), list.size(), Bytes(secretKey_));
    writefile(folder / fListName, list);
    writefile(folder / "flist.upd.sig", hex(signature));
  }

  void Release(const Path& folder, int version, const Files& files) {
    WriteList(folder, version, files);
    for (const auto& [name, data] : files) writefile(folder / name, data);
  }

  test::TempFolder site;
  std::atomic<bool> holdFiles = false;

 private:
  static unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
  }

  std::string publicKey_ = std::string(crypto_sign_PUBLICKEYBYTES, 0);
  std::string secretKey_ = std::string(crypto_sign_SECRETKEYBYTES, 0);
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// Bases are built in the order listed, so Publisher has its port and key before Game is given
// ClientSettings; they go in reverse, the client before its server.
class UpdateTest : public testing::Test, public Publisher, public test::Game {
 protected:
  UpdateTest() : Game(ClientSettings()) {
    // From 1 to 2, kept stays the same, changed gets new data, dropped leaves the list and
    // Map/added joins it.
    Release(folder, 1, {{"kept", "same"}, {"changed", "old"}, {"dropped", "bye"}});
    Release(site.path(), 2, {{"kept", "same"}, {"changed", "new"}, {"Map/added", "hello"}});
    // With this file gone from the server, an update that fetched the unchanged file again would
    // fail.
    removePath(site.path() / "kept");
  }

  void RunUpdate() {
    RunEmptyScene();
    qz::popView(Make<UpdateLayer>([this] { handedOver = true; }));
    ASSERT_TRUE(WaitUntil([this] { return handedOver || HasRestarted() || Shows("errorcode"); }));
  }
  bool HasRestarted() { return GetApp().IsRestarting(); }
  // Besides the code shown, expects the installed list to be gone, although the constructor had
  // written one.
  void ExpectFailure(UpdateRetType code) {
    RunUpdate();
    EXPECT_TRUE(Shows(fmt::format("errorcode:{}", qz::ToInt(code)))) << GetText("Label_progress");
    EXPECT_FALSE(fileExists(folder / fListName));
  }

  Path folder = GetApp().settings.writableFolder / "upd";
  bool handedOver = false;
};

TEST(Launcher, TheDigestIsOfTheUpperCaseHexadecimalText) {
  EXPECT_EQ(hex("\x0A\xFF"), "0AFF");
  EXPECT_EQ(fileDataMd5("\x0A\xFF"), "e77d997c7675fa3fdb097e1a53fb1779");
  EXPECT_FALSE(checkFileDataWithMd5("data", ""));
}

TEST(Launcher, RemovingAFolderLeavesWhatItsLinksPointAt) {
  test::TempFolder outside, update;
  ASSERT_TRUE(writefile(outside.path() / "keep", "mine"));
  std::filesystem::create_directory_symlink(outside.path(), update.path() / "Map");
  std::filesystem::create_symlink(outside.path() / "keep", update.path() / "keep");
  // Given the link itself, and then a folder that holds a link, the removal must take the links
  // and not follow them.
  removePath(update.path() / "Map");
  removePath(update.path());
  EXPECT_FALSE(std::filesystem::exists(update.path()));
  EXPECT_EQ(readFile(outside.path() / "keep"), "mine");
}

TEST(Launcher, FileHelpersAnswerForWhatIsThere) {
  test::TempFolder update;
  EXPECT_FALSE(checkFileWithMd5(update.path() / "missing", fileDataMd5("")));
  ASSERT_TRUE(mkDir(update.path() / "Map/deep"));
  EXPECT_TRUE(mkDir(update.path() / "Map")) << "a folder that is there";
  ASSERT_TRUE(writefile(update.path() / "Map/deep/tiles", "data"));
  EXPECT_TRUE(checkFileWithMd5(update.path() / "Map/deep/tiles", fileDataMd5("data")));
  removePath(update.path() / "Map");
  EXPECT_FALSE(std::filesystem::exists(update.path() / "Map"));
}

// A phone whose native side knows only the app's version.
struct Handset final : NativeShell {
  DevicePlatform GetDevicePlatform() const override { return platform; }
  std::optional<std::string> Call(const NativeCall& call) override {
    if (call.method == "getAppVersionCode" && version) return std::to_string(*version);
    return std::nullopt;
  }
  DevicePlatform platform;
  std::optional<int> version;
};

TEST(Launcher, TellsThePlatformTheModelTheVersionAndTheScreen) {
  struct Case {
    DevicePlatform platform;
    test::ScreenShape shape;
    std::optional<int> version;
    std::string_view platformName, modelName;
    int versionCode;
  };
  // Where no version can be had, the code is 1: the desktop gets no shell, so its 20 goes unread,
  // and the shell of the first iOS case answers nothing. On iOS the model follows from the
  // screen's shape.
  const Case cases[] = {
      {DevicePlatform::Desktop, test::kScreenShapes[1], 20, "unknown", "unknown", 1},
      {DevicePlatform::Android, test::kScreenShapes[1], 20, "android", "unknown", 20},
      {DevicePlatform::IOS, test::kScreenShapes[0], std::nullopt, "ios", "ipad", 1},
      {DevicePlatform::IOS, test::kScreenShapes[2], 21, "ios", "iphone", 21},
  };
  for (const Case& c : cases) {
    Settings settings = test::TestSettings(c.shape);
    auto shell = std::make_shared<Handset>();
    shell->platform = c.platform;
    shell->version = c.version;
    if (c.platform != DevicePlatform::Desktop) settings.nativeShell = shell;
    test::Game game(settings);
    game.RunEmptyScene();
    SCOPED_TRACE(c.shape.name);
    EXPECT_EQ(platform(), c.platformName);
    EXPECT_EQ(model(), c.modelName);
    EXPECT_EQ(getAppVersionCode(), c.versionCode);
    const Screen shape = screen();
    EXPECT_EQ(shape.size, SceneSize());
    EXPECT_DOUBLE_EQ(shape.cx * 2, shape.width);
    EXPECT_DOUBLE_EQ(shape.cy * 2, shape.height);
    EXPECT_EQ(writablePath(), game.GetApp().settings.writableFolder);
    EXPECT_THAT(server(), testing::EndsWith("dlr/"));

    Owned<Scene> next = Make<Scene>();
    next->SetName("next");
    runWithScene(std::move(next));
    game.Advance(0.1);
    EXPECT_EQ(Director::Get().GetRunningScene()->GetName(), "next");
  }
}

TEST_F(UpdateTest, InstallsWhatChangedAndRestartsAndThenHandsOver) {
  holdFiles = true;
  RunEmptyScene();
  qz::popView(Make<UpdateLayer>([this] { handedOver = true; }));
  ASSERT_TRUE(WaitUntil([this] { return Shows("正在更新...0%"); }));
  Look("dormant_update", 0);
  holdFiles = false;
  ASSERT_TRUE(WaitUntil([this] { return HasRestarted(); }));
  EXPECT_TRUE(HasRestarted());
  EXPECT_EQ(readFile(folder / "changed"), "new");
  EXPECT_FALSE(fileExists(folder / "dropped") || fileExists(folder / "changed.upd"));

  // A second Game on the same settings plays the restarted app, which finds release 2 in its
  // folder and hands over.
  Game restarted(GetApp().settings);
  restarted.RunEmptyScene();
  qz::popView(Make<UpdateLayer>([this] { handedOver = true; }));
  EXPECT_TRUE(restarted.WaitUntil([this] { return handedOver; }));
}

TEST_F(UpdateTest, AfterTheRestartTablesSoundsAndMapsComeFromTheUpdate) {
  const std::string file =
      *SoundConfig(test::ResourceFolder() / "Config/sound.csv").GetSoundFile(sound::kAchievement);
  // The sound table names an .mp3 while the release holds an .ogg, and sound 9999 must play all
  // the same. The audio is that of a sound the game already has.
  Release(site.path(), 2,
          {{"Config/strings.csv", "id,CH\nchar,char\na00004,好的\n"},
           {"Config/sound.csv", "id,file\nint,char\n9999,Sound/new.mp3\n"},
           {"Sound/new.ogg", *readFile((test::ResourceFolder() / file).replace_extension(".ogg"))},
           {"Map/added", "hello"}});
  RunUpdate();

  Game restarted(GetApp().settings);
  EXPECT_EQ(qz::w("a00004"), "好的");
  EXPECT_TRUE(G_SoundUtil->PlaySound(9999));
  EXPECT_EQ(readFile(restarted.GetApp().battleSession->GetContent().PathOf("Map/added")), "hello");
}

TEST_F(UpdateTest, ADownloadOfAnEarlierAttemptIsNotFetchedAgain) {
  // The file moves from the server to the client, so it can be installed only from the download
  // that is already there.
  std::filesystem::rename(site.path() / "changed", folder / "changed.upd");
  RunUpdate();
  EXPECT_EQ(readFile(folder / "changed"), "new");
}

TEST_F(UpdateTest, AListSignedByAnotherIsNotEvenWritten) {
  Publisher().WriteList(site.path(), 2, {{"changed", "new"}});
  ExpectFailure(UpdateRetType::MD5_ERROR);
  EXPECT_FALSE(fileExists(folder / "flist.upd.upd"));
  Look("dormant_update_failed");
}

TEST_F(UpdateTest, AFileThatDoesNotMatchItsDigestIsNotInstalled) {
  writefile(site.path() / "changed", "tampered");
  ExpectFailure(UpdateRetType::MD5_ERROR);
  EXPECT_EQ(readFile(folder / "changed"), "old");
}

TEST_F(UpdateTest, ANameOutsideTheFolderIsRefused) {
  // One name climbs out, one is absolute, and Map/../.. goes in and then up past the folder.
  for (const char* name : {"../storage", "/tmp/elsewhere", "Map/../.."}) {
    // A failure removes the installed list, so each round writes it again.
    WriteList(folder, 1, {});
    WriteList(site.path(), 2, {{name, "x"}});
    ExpectFailure(UpdateRetType::OTHER_ERROR);
  }
}

TEST_F(UpdateTest, AFailedWriteIsNoSuccess) {
  // A folder stands where the file Map/added has to go, so that file can't be written.
  mkDir(folder / "Map/added/in_the_way");
  ExpectFailure(UpdateRetType::OTHER_ERROR);
}

TEST_F(UpdateTest, AMissingFileIsANetworkError) {
  removePath(site.path() / "changed");
  ExpectFailure(UpdateRetType::NETWORK_ERROR);
}

}  // namespace
}  // namespace client
