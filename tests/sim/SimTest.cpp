/*
 * Runs the simulator program through the shell in two tests, and calls the duel code in process in
 * the third. RunSim sends both output streams to a file in the test's own temporary folder, then
 * hands back the exit status with the last line of that file. The tests judge by these two values,
 * so a result or an error message has to be the last thing the program prints.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>

#include "sim/Matches.h"
#include "support/Folders.h"
#include "support/battle/ShippedContent.h"

namespace sim {
namespace {

using testing::HasSubstr;

struct Exit {
  int status;
  std::string lastLine;
};

Exit RunSim(const test::TempFolder& folder, const std::string& arguments) {
  const auto output = folder.path() / "output";
  const auto program = test::ProgramFolder() / "twincrowns-sim";
  // The single quotes keep a path with spaces in one piece. The 2>&1 must follow the redirection
  // to the file, or errors would miss it.
  const std::string command =
      fmt::format("'{}' {} >'{}' 2>&1", program.string(), arguments, output.string());
  const int status = std::system(command.c_str());
  Exit run{WEXITSTATUS(status)};
  std::ifstream lines(output);
  // Each line overwrites the one before; lastLine stays empty if nothing was printed.
  for (std::string line; std::getline(lines, line);) run.lastLine = line;
  return run;
}

TEST(Sim, ARecordedDuelReplaysToTheSameLine) {
  const test::TempFolder folder;
  const std::string file = (test::ResourceFolder() / "AI/baiyin1.ai").string();
  const std::string recording = (folder.path() / "duel").string();
  const Exit duel =
      RunSim(folder, fmt::format("duel idle '{}' --room 5 --record '{}'", file, recording));
  EXPECT_EQ(duel.status, 0);
  EXPECT_THAT(duel.lastLine,
              testing::MatchesRegex("winner=right turns=[0-9]+ hash=[0-9a-f]{16} speed=[0-9]+x"));

  const Exit replay = RunSim(folder, fmt::format("replay '{}'", recording));
  // The comparison stops before "speed", which depends on how fast the run was; winner, turns and
  // hash must agree.
  EXPECT_THAT(replay.lastLine,
              testing::StartsWith(duel.lastLine.substr(0, duel.lastLine.find("speed"))));
}

TEST(Sim, NamesAFileThatItCannotRead) {
  const test::TempFolder folder;
  for (const char* arguments : {"duel idle nowhere.ai", "replay nowhere.ai"}) {
    const Exit run = RunSim(folder, arguments);
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.lastLine, HasSubstr("nowhere.ai"));
  }
  // The empty temporary folder stands in for the resources, so the content cannot be found there.
  const Exit bare =
      RunSim(folder, fmt::format("--resources '{}' random 1", folder.path().string()));
  EXPECT_NE(bare.status, 0);
  EXPECT_THAT(bare.lastLine, HasSubstr("no baked content"));
}

TEST(Sim, CallsOverspendingAndLateBuilding) {
  battle::AIFileData cheat{.vActionsData = {{}}};
  auto& firstWave = cheat.vActionsData.front();
  for (int turn = 0; turn < 30; ++turn) firstWave.push_back({qz::CommandType::BuyFarmer, turn});
  firstWave.push_back({.type = qz::CommandType::HeroBuild, .turnID = 240, .pos = 1});

  const BattleReport report = PlayDuel(test::ShippedContent(), {}, cheat);
  ASSERT_GE(report.fouls.size(), 2u);
  EXPECT_THAT(FormatFoul(report.fouls.front()),
              HasSubstr("player 2 in wave 1: cannot buy a farmer"));
  EXPECT_THAT(report.fouls.back().what, HasSubstr("after the preparation"));
}

}  // namespace
}  // namespace sim
