// The built game as a player starts it: its own process, on a fresh profile, with no window.

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "engine/storage/KeyValueStore.h"
#include "support/Folders.h"
#include "support/server/ServerProcess.h"
#include "support/server/Web.h"

namespace {

using namespace std::chrono_literals;

// A line of the log that tells of something amiss, such as a missing picture or file.
constexpr const char* kTrouble = R"(\[(warning|error|critical)\])";
// Without a graphics card the software rasteriser holds the textures in the program's own memory:
// a practice battle takes about 325 MB here once its loader has read all it may show, whatever the
// number of threads it starts.
constexpr double kMostMegabytes = 350;
constexpr const char* kBattleLoaded = "the battle's files are read";
// Waves come and fight meanwhile, and their figures and effects are drawn for the first time.
constexpr std::chrono::seconds kFightAfterLoading = 12s;

struct Exit {
  std::optional<int> code;  // none when it had to be killed
  std::string log;
  double peakMegabytes = 0;
  bool logged = false;  // the line waited for
};

// A run that ends when the log has shown this line and the game has run on for a while after.
struct Until {
  std::string line;
  std::chrono::seconds after;
};

std::string ReadLog(const std::filesystem::path& file) {
  std::ostringstream log;
  log << std::ifstream(file).rdbuf();
  return log.str();
}

// Runs build/bin/twincrowns with these options, its data under `home`, and waits for its end, or
// stops it as `until` has it.
Exit RunGame(const std::vector<std::string>& options, const std::filesystem::path& home,
             std::chrono::seconds patience = 60s, const std::optional<Until>& until = {}) {
  const std::string program = test::ProgramFolder() / "twincrowns";
  std::vector<std::string> words{program};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  std::vector<std::string> settings{"XDG_DATA_HOME=" + home.string()};
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver is unloaded at the end, and what its globals held then looks leaked.
  settings.emplace_back("ASAN_OPTIONS=detect_leaks=0");
#endif
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view text(*variable);
    if (!text.starts_with("XDG_DATA_HOME=") && !text.starts_with("ASAN_OPTIONS=")) {
      settings.emplace_back(text);
    }
  }
  std::vector<char*> environment;
  for (std::string& setting : settings) environment.push_back(setting.data());
  environment.push_back(nullptr);

  const std::filesystem::path logFile = home / "output.log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int failure =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) return {.log = "cannot start " + program};

  Exit exit;
  int status = 0;
  rusage usage{};
  auto deadline = std::chrono::steady_clock::now() + patience;
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    const auto now = std::chrono::steady_clock::now();
    if (until && !exit.logged && ReadLog(logFile).find(until->line) != std::string::npos) {
      exit.logged = true;
      deadline = std::min(deadline, now + until->after);
    }
    if (now > deadline) {
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(50ms);
  }
  if (WIFEXITED(status)) exit.code = WEXITSTATUS(status);
  exit.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
  exit.log = ReadLog(logFile);
  return exit;
}

TEST(Program, OpensTheLoginFormOnAFreshProfileAndQuitsCleanly) {
  const test::TempFolder data;
  const test::TempFolder home;
  const test::ServerProcess server(data.path());
  const Exit exit =
      RunGame({"--headless", "--profile", "journey", "--server-url", server.WebUrl(),
               "--sign-key-file", (data.path() / "sign.key").string(), "--quit-after", "3"},
              home.path());
  EXPECT_EQ(exit.code, 0) << exit.log;
  EXPECT_THAT(exit.log, testing::Not(testing::ContainsRegex(kTrouble))) << exit.log;
  EXPECT_TRUE(std::filesystem::is_directory(home.path() / "twincrowns" / "journey"));
}

// The key that logs a remembered account in again lives in the desktop's key ring; without one, a
// new run asks for the password and troubles no server before it has one.
TEST(Program, ARememberedAccountWithoutItsKeyAsksForThePassword) {
  const test::TempFolder data;
  const test::TempFolder home;
  const test::ServerProcess server(data.path());
  const std::string id = test::WebPost(server.WebUrl() + "AddUserServlet",
                                       {{"username", "newcomer"}, {"pwd", "secret"}})
                             .Field("id");
  ASSERT_FALSE(id.empty());
  const std::filesystem::path profile = home.path() / "twincrowns" / "journey";
  std::filesystem::create_directories(profile);
  ASSERT_TRUE(engine::KeyValueStore(profile / "settings.txt").SetString("wx", id));

  for (const bool serving : {true, false}) {
    const Exit exit =
        RunGame({"--headless", "--profile", "journey", "--server-url",
                 serving ? server.WebUrl() : "http://127.0.0.1:1/war/", "--sign-key-file",
                 (data.path() / "sign.key").string(), "--quit-after", "4"},
                home.path());
    EXPECT_EQ(exit.code, 0) << exit.log;
    EXPECT_FALSE(std::regex_search(exit.log, std::regex(kTrouble))) << exit.log;
  }
  EXPECT_EQ(engine::KeyValueStore(profile / "settings.txt").GetString("wx"), id);
}

TEST(Program, PlaysAPracticeBattleOfflineAndQuitsCleanly) {
  const test::TempFolder home;
  const Exit exit = RunGame({"--debug-start", "--headless", "--quit-after", "4"}, home.path());
  EXPECT_EQ(exit.code, 0) << exit.log;
  EXPECT_THAT(exit.log, testing::Not(testing::ContainsRegex(kTrouble))) << exit.log;
}

// Weighed once the loader has read ahead all that the battle may show, and the fight has gone on.
TEST(Program, APracticeBattleStaysUnderItsCeilingAfterItsLoader) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's own memory would say nothing of the game's";
#endif
  const test::TempFolder home;
  const Exit exit = RunGame({"--debug-start", "--headless"}, home.path(), 120s,
                            Until{kBattleLoaded, kFightAfterLoading});
  ASSERT_TRUE(exit.logged) << exit.log;
  EXPECT_THAT(exit.log, testing::Not(testing::ContainsRegex(kTrouble))) << exit.log;
  EXPECT_LT(exit.peakMegabytes, kMostMegabytes);
  fmt::print("at the peak {:.1f} MB\n", exit.peakMegabytes);
}

TEST(Program, RefusesAMissingKeyFile) {
  const test::TempFolder home;
  const Exit exit = RunGame(
      {"--headless", "--sign-key-file", (home.path() / "none").string(), "--quit-after", "1"},
      home.path());
  EXPECT_EQ(exit.code, EXIT_FAILURE);
  EXPECT_THAT(exit.log, testing::ContainsRegex(kTrouble));
  EXPECT_THAT(exit.log, testing::HasSubstr("no key in"));
}

}  // namespace
