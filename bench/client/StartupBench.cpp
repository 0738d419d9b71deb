// How long a player waits for the first picture: from starting the built game, libraries and all,
// to its first frame shown. In a window where there is a display, else without one (no sound card
// is opened then, so the figure is lower).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Runs.h"
#include "support/Folders.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Runs of each, for their least, middle and most.
constexpr int kRuns = 7;
constexpr double kGoalMs = 200;
constexpr auto kPatience = 30s;
// The line that the game logs once its first frame has been shown.
constexpr std::string_view kFirstPicture = "the first picture is shown";
// A server that nobody listens on: the login screen shows without one.
constexpr const char* kNoServer = "http://127.0.0.1:1/war/";

// The game, started with these options and its profile in a folder of its own; ended with it.
class GameProcess {
 public:
  explicit GameProcess(std::vector<std::string> options) {
    const std::string program = test::ProgramFolder() / "twincrowns";
    options.insert(options.begin(), program);
    if (!std::getenv("DISPLAY")) options.emplace_back("--headless");
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    std::vector<std::string> settings{"XDG_DATA_HOME=" + home_.path().string()};
    for (char** variable = environ; *variable; ++variable) {
      if (!std::string_view(*variable).starts_with("XDG_DATA_HOME="))
        settings.emplace_back(*variable);
    }
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    environment.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments.data(),
                    environment.data()) != 0) {
      pid_ = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    output_ = output[0];
  }

  ~GameProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      const auto deadline = Clock::now() + 10s;
      int status = 0;
      while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
          kill(pid_, SIGKILL);
          waitpid(pid_, &status, 0);
          break;
        }
        Drain();
        std::this_thread::sleep_for(10ms);
      }
    }
    if (output_ >= 0) close(output_);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Reads the log until a line holds the text; false on the game's end or after kPatience.
  bool WaitFor(std::string_view text) {
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
      if (log_.find(text) != std::string::npos) return true;
      pollfd ready{output_, POLLIN, 0};
      if (poll(&ready, 1, 100) < 0) return false;
      if ((ready.revents & (POLLIN | POLLHUP)) && !Drain()) return false;
    }
    return false;
  }

  const std::string& Log() const { return log_; }

 private:
  // False at the end of the output.
  bool Drain() {
    char bytes[4096];
    const ssize_t count = read(output_, bytes, sizeof bytes);
    if (count <= 0) return false;
    log_.append(bytes, static_cast<std::size_t>(count));
    return true;
  }

  test::TempFolder home_;
  pid_t pid_ = 0;
  int output_ = -1;
  std::string log_;
};

void StartToFirstPicture(benchmark::State& state, std::vector<std::string> options) {
  options.insert(options.end(), {"--profile", "bench", "--server-url", kNoServer});
  for ([[maybe_unused]] const auto run : state) {
    const auto start = Clock::now();
    GameProcess game(options);
    if (!game.WaitFor(kFirstPicture)) {
      state.SkipWithError(("no first picture: " + game.Log()).c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.counters["goal ms"] = kGoalMs;
  state.counters["window"] = std::getenv("DISPLAY") ? 1 : 0;
}
BENCHMARK_CAPTURE(StartToFirstPicture, login, std::vector<std::string>{})
    ->Iterations(1)
    ->Apply(bench::OverRuns<kRuns>)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
