// twincrowns: the game.

#include <CLI/CLI.hpp>
#include <csignal>

#include "client/app/App.h"
#include "engine/core/Log.h"
#include "engine/files/Package.h"
#include "engine/files/UserFolders.h"
#include "engine/scene/Director.h"
#include "protocol/PulibcFunc.h"

namespace {

using namespace client;

struct Options {
  Settings settings;
  std::filesystem::path signKeyFile;
  std::pair<int, int> window{1280, 720};
  bool noTutorial = false;
  double quitAfter = 0;
};

void Describe(CLI::App& parser, Options& options) {
  Settings& settings = options.settings;
  // Set before the options are added, because always_capture_default reads each variable at that
  // moment to show it in the help. A repeated option takes its last value: --profile a --profile b
  // uses b.
  settings.resourceFolder = Package::DefaultFolder();
  parser.option_defaults()->always_capture_default()->multi_option_policy(
      CLI::MultiOptionPolicy::TakeLast);

  parser.add_option("--profile", settings.profile, "Whose settings and account to use");
  parser.add_option("--server-url", settings.SERVER_URL, "The account service, http or https");
  parser.add_option("--sign-key-file", options.signKeyFile, "The key shared with the game server");
  parser.add_option("--resources", settings.resourceFolder, "The folder of the baked content");
  // 1280x720 is split at the x into width 1280 and height 720, and each of the two must lie within
  // 320 to 8192.
  parser.add_option("--window", options.window, "The window's size, such as 1280x720")
      ->delimiter('x')
      ->check(CLI::Range(320, 8192));
  parser.add_flag("--debug-start", settings.Debug_Tag, "Start in a practice battle, offline");
  parser.add_flag("--no-tutorial", options.noTutorial, "Switch the tutorial off");
  parser.add_flag("--headless", settings.headless, "Run without a window and without sound");
  parser.add_option("--quit-after", options.quitAfter, "Quit after this many seconds");
}

// Fills in what follows from the options. False, with the reason logged, when something is amiss.
bool Complete(Options& options) {
  Settings& settings = options.settings;
  settings.windowSize = {options.window.first, options.window.second};
  settings.Guide_Flag = !options.noTutorial;
  if (!settings.SERVER_URL.ends_with('/')) settings.SERVER_URL += '/';

  const auto folder = MakeProfileFolder(kApplicationName, settings.profile);
  if (!folder) {
    LogError("cannot make a folder for the profile \"{}\"", settings.profile);
    return false;
  }
  settings.writableFolder = *folder;

  // Without a key file the game starts with signKey as it was, but a file that is named and yields
  // no key stops the start.
  if (options.signKeyFile.empty()) return true;
  const auto key = protocol::ReadSignKey(options.signKeyFile);
  if (!key) LogError("no key in {}", options.signKeyFile.string());
  settings.signKey = key.value_or("");
  return key.has_value();
}

bool Run(App& app, double quitAfter) {
  if (!app.Start()) return false;

  // Declared outside the if, so that the token outlasts that block and is held until the director
  // returns.
  Token timeLimit;
  if (quitAfter > 0) {
    timeLimit = app.director->GetRealTimers().After(quitAfter, [&app] { app.director->Quit(); });
  }
  return app.director->Run();
}

// Each restart builds a new App from the same options, after the old one is destroyed at the end
// of the loop body. The time limit of --quit-after therefore starts anew with each restart.
bool Play(const Options& options) {
  for (;;) {
    App app(options.settings);
    if (!Run(app, options.quitAfter)) return false;
    if (!app.IsRestarting()) return true;
  }
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App parser("Twin Crowns, a tower-defence strategy game");
  Options options;
  Describe(parser, options);
  // On --help or a bad option this macro prints the text and returns from main with the parser's
  // exit code, before a profile folder is made.
  CLI11_PARSE(parser, argc, argv);

  // A write to a closed connection is an error to handle, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);
  return Complete(options) && Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  engine::LogError("{}", error.what());
  return EXIT_FAILURE;
}
