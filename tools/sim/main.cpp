// twincrowns-sim: plays battles without a window, and says who won.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "battle/Content.h"
#include "protocol/ActionFile.h"
#include "rules/Log.h"
#include "sim/Matches.h"
#include "sim/RandomBattle.h"

namespace {

namespace fs = std::filesystem;

// In place of an action file: a player who does nothing.
constexpr std::string_view kIdle = "idle";

// Filled by the command line parser and read by whichever run is chosen. `resources` stays first
// because main sets it alone with `Options options{DefaultResources()}` and leaves the rest at
// their defaults.
struct Options {
  fs::path resources;
  bool verbose = false;
  std::string left;
  std::string right;
  int room = 1;
  int seed = 1;
  // Written to by duel and random when --record is given, but read from by replay.
  fs::path recording;
};

// The programs are built into bin/, beside res/.
fs::path DefaultResources() {
  // Two parents are taken, one for the program's name and one for bin/:
  // /opt/game/bin/twincrowns-sim gives /opt/game/res. If the link cannot be read the path is
  // empty, and the result is plain `res`, relative to the working directory.
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "res";
}

battle::LoadedAIFile ReadPlayer(const std::string& file) {
  // The word is compared before any file is opened, so an action file of that name has to be given
  // as ./idle.
  if (file == kIdle) return {battle::AIFileData{}};
  battle::LoadedAIFile player = battle::LoadAIFile(file);
  if (!player.data) player.error = fmt::format("{}: {}", file, player.error);
  return player;
}

// A battle that went wrong is written too, if it began: that is the one to look into.
void Save(const sim::Recording& recording, const fs::path& file, sim::BattleReport& report) {
  // The path is empty unless --record was given, and a turns id of 0 marks a battle that never
  // began.
  if (file.empty() || recording.turns.id() == 0) return;
  if (!protocol::WriteActionFile(file, recording.match, recording.turns)) {
    // Setting the error makes Print end with a failure status instead of the summary, even if the
    // battle was played to its end.
    report.error = fmt::format("{}: cannot be written", file.string());
  }
}

sim::BattleReport RunDuel(const Options& options) {
  const auto left = ReadPlayer(options.left);
  if (!left.data) return {left.error};
  const auto right = ReadPlayer(options.right);
  if (!right.data) return {right.error};

  sim::Recording recording;
  // The loaded content is a temporary that lasts until the end of this statement, so it outlives
  // the battle but not the report.
  sim::BattleReport report = sim::PlayDuel(*battle::Content::Load(options.resources), *left.data,
                                           *right.data, options.room, &recording);
  Save(recording, options.recording, report);
  return report;
}

sim::BattleReport RunRandom(const Options& options) {
  // Each refusal of a computer opponent would be worth a line.
  if (!options.verbose) qz::SetLogLevel(qz::LogLevel::Error);
  sim::Recording recording;
  sim::BattleReport report =
      sim::PlayRandomBattle(*battle::Content::Load(options.resources), options.seed, &recording);
  Save(recording, options.recording, report);
  return report;
}

sim::BattleReport RunReplay(const Options& options) {
  sim::Recording recording;
  if (auto error = protocol::ReadActionFile(options.recording, recording.match, recording.turns)) {
    return {fmt::format("{}: {}", options.recording.string(), error->reason)};
  }
  // No Save here: `options.recording` is the file just read.
  return sim::PlayReplay(*battle::Content::Load(options.resources), recording);
}

// Gives the exit status of the program. Waves and fouls come before the error check, so a battle
// that broke off still shows what it gathered. Fouls alone do not make the run a failure.
int Print(const sim::BattleReport& report, bool verbose) {
  if (verbose) {
    for (const auto& wave : report.waves) fmt::print("{}\n", sim::FormatWave(wave));
  }
  for (const auto& foul : report.fouls) fmt::print("{}\n", sim::FormatFoul(foul));
  if (!report.error.empty()) {
    fmt::print(stderr, "twincrowns-sim: {}\n", report.error);
    return EXIT_FAILURE;
  }
  fmt::print("{}\n", sim::FormatSummary(report));
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options{DefaultResources()};
    CLI::App app("Plays battles without a window.");
    // Exactly one subcommand must be given. Fallthrough lets the shared options follow it, as in
    // `duel a b -v`; subcommands inherit the setting when they are added, so it has to come first.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--resources", options.resources, "The baked content");
    app.add_flag("-v,--verbose", options.verbose, "Show every player's figures after each wave");

    CLI::App* duel = app.add_subcommand("duel", "Play two action files against each other");
    duel->add_option("LEFT", options.left, "An action file, or 'idle' to do nothing")->required();
    duel->add_option("RIGHT", options.right, "Likewise")->required();
    duel->add_option("--room", options.room, "The room id, which seeds the battle");

    CLI::App* random = app.add_subcommand(
        "random", "Play random players on all seats, compare the seats, and referee the battle");
    random->add_option("SEED", options.seed, "Decides the room, armies and commands")->required();

    for (CLI::App* played : {duel, random}) {
      played->add_option("--record", options.recording, "Write the battle to a replay file");
    }

    CLI::App* replay = app.add_subcommand("replay", "Play a recorded battle");
    replay->add_option("FILE", options.recording, "A replay file")->required();
    // Returns from main on a bad command line and also after --help, so the options are only read
    // below this.
    CLI11_PARSE(app, argc, argv);

    if (!options.verbose) qz::SetLogLevel(qz::LogLevel::Warning);
    // Without the tables there is nothing to build a battle of.
    if (std::error_code ignored; !fs::is_directory(options.resources / "Config", ignored)) {
      return Print({fmt::format("{}: no baked content there", options.resources.string())}, false);
    }
    // One subcommand is certain by now, so if neither duel nor random was parsed it was replay.
    const auto run = duel->parsed() ? RunDuel : random->parsed() ? RunRandom : RunReplay;
    return Print(run(options), options.verbose);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "twincrowns-sim: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
