// twincrowns-server: the game server and the account service, for one machine or a trusted network.
#include <fmt/format.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "server/Content.h"
#include "server/Server.h"

namespace {

namespace fs = std::filesystem;
using server::LoneOpponent;

// Set by the signal handler and watched by the server's run loop; an atomic flag is about all that
// a handler may touch.
std::atomic<bool> stopRequested = false;

fs::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset. With HOME=/srv/game and no XDG_DATA_HOME the result is
  // /srv/game/.local/share/twincrowns-server; with neither set, the path starts from the working
  // directory.
  const fs::path base = data && *data ? data : fs::path(home ? home : ".") / ".local/share";
  return base / "twincrowns-server";
}

// One for each core, up to a few: beyond, the game's own thread is what the turns wait for.
int DefaultIoThreads() {
  constexpr unsigned kMostThreads = 4;
  // The core count may be reported as 0 when it is unknown, which becomes 1 here; 16 cores become
  // 4.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
}

fs::path DefaultResourceFolder() {
  std::error_code error;
  // Goes up from the program's folder to its sibling: /opt/game/bin/server gives /opt/game/res. If
  // the link cannot be read, the path is empty and the result is plain `res` in the working
  // directory.
  return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "res";
}

// The options keep references to `settings` and write to it during the later parse, so it must
// outlive `app`'s use and hold its defaults before this call.
void AddOptions(CLI::App& app, server::Settings& settings) {
  const auto port = CLI::Range(0, 65535);
  // Applies only to options added afterwards, so it has to come first. It makes the help text show
  // the value each variable holds at that moment.
  app.option_defaults()->always_capture_default();
  app.set_config("--config", "", "Read options from an INI or TOML file");
  app.add_option("--address", settings.address, "Address to listen on; 0.0.0.0 lets others join");
  app.add_option("--web-port", settings.webPort, "Port of the web service; 0 for any")->check(port);
  app.add_option("--game-port", settings.gamePort, "Port of the game; 0 for any")->check(port);
  app.add_option("--data", settings.dataFolder, "Folder for accounts, players and replays");
  app.add_option("--sign-key-file", settings.signKeyFile,
                 "Key shared with the games, made if missing [DATA/sign.key]");
  app.add_option("--gift-codes", settings.giftCodeFile, "Gift codes [DATA/gift-codes.json]")
      ->check(CLI::ExistingFile);
  app.add_option("--io-threads", settings.ioThreads,
                 "Threads that serve the game port; 0 serves it on the game's own thread")
      ->check(CLI::Range(0, 64));
  app.add_option("--referee-threads", settings.refereeThreads,
                 "Threads that play ending battles to rule on them; 0 plays them on the game's")
      ->check(CLI::Range(0, 16));
  app.add_option("--name", settings.name, "The server's name");
  app.add_option("--notice", settings.notice, "The notice shown at login")->default_str("");
  // Options that convert their value have no variable whose default could be captured, so their
  // help text spells the default out in brackets. Their function runs only if the option is given;
  // otherwise the setting keeps its default.
  app.add_option_function<int>(
         "--utc-offset",
         [&](int hours) { settings.dayZone = qz::TimeZone::Fixed(hours * qz::kSecondsPerHour); },
         "Hours east of UTC at whose midnight the day turns [this machine's]")
      ->check(CLI::Range(-12, 14));
  // The shift turns megabytes into bytes: 512 becomes 536870912. The help text shifts the other
  // way.
  app.add_option_function<std::uintmax_t>(
      "--replay-budget", [&](std::uintmax_t megabytes) { settings.replayBudget = megabytes << 20; },
      fmt::format("Megabytes of replays kept; the oldest battles go beyond [{}]",
                  settings.replayBudget >> 20));
  app.add_option_function<std::uintmax_t>(
      "--disk-reserve", [&](std::uintmax_t megabytes) { settings.diskReserve = megabytes << 20; },
      fmt::format("Free megabytes below which no replay is written [{}]",
                  settings.diskReserve >> 20));
  app.add_option_function<int>(
         "--lone-wait", [&](int seconds) { settings.loneWait = std::chrono::seconds(seconds); },
         fmt::format("Seconds a 1v1 player waits for a person [{}]", settings.loneWait.count()))
      ->check(CLI::NonNegativeNumber);

  const std::map<std::string, LoneOpponent> opponents = {{"either", LoneOpponent::Either},
                                                         {"ai", LoneOpponent::AI},
                                                         {"mirror", LoneOpponent::Mirror},
                                                         {"none", LoneOpponent::None}};
  // The map is copied into the function because it is local to AddOptions, while the parse happens
  // after AddOptions has returned. The membership check rejects unknown names first, so `at` finds
  // its key.
  app.add_option_function<std::string>(
         "--lone-opponent",
         [&, opponents](const std::string& name) { settings.loneOpponent = opponents.at(name); },
         "Whom that player then gets [either]")
      ->check(CLI::IsMember(opponents));
}

// Every connection costs a file, and the usual soft limit is far below what the system allows.
void RaiseFileLimit() {
  rlimit limit{};
  // A process may raise its soft limit up to the hard one without privileges; if they are already
  // equal, nothing is left to gain.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  // A failure is only reported: the server still runs, with room for fewer connections.
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
    fmt::print(stderr, "twincrowns-server: cannot raise the limit of open files\n");
  }
}

void Serve(const server::Settings& settings, const fs::path& resourceFolder) {
  RaiseFileLimit();
  // The content and the clock are declared before the server that is given them, so they are
  // destroyed after it.
  const server::Content content = server::Content::Load(resourceFolder);
  const server::SystemClock clock;
  server::Server server(settings, content, clock);
  // Until this line a signal ends the process in the default way, which also lets a slow start be
  // interrupted. The handler captures nothing, as std::signal takes a plain function pointer.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = true; });

  // Scripts wait for this line.
  fmt::print("serving {} with games on port {}\n",
             server::WebUrl(settings.address, server.WebPort()), server.GamePort());
  // Output to a pipe or file is buffered, so without the flush a waiting script might not see the
  // line while the server runs.
  std::fflush(stdout);
  server.RunUntil(stopRequested);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The defaults are set before AddOptions, so that the help shows them and the command line can
    // replace them.
    server::Settings settings{.dataFolder = DefaultDataFolder()};
    settings.ioThreads = DefaultIoThreads();
    fs::path resourceFolder = DefaultResourceFolder();
    CLI::App app("The local server of Twin Crowns: accounts, the menu game and online battles.");
    AddOptions(app, settings);
    app.add_option("--res", resourceFolder, "The baked content");
    // This macro returns from main by itself, with its own exit code, after printing the help or a
    // parse error.
    CLI11_PARSE(app, argc, argv);
    Serve(settings, resourceFolder);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "twincrowns-server: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
