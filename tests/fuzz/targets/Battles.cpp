// The commands of a turn stream, and replay files, each played for a while.

#include "battle/GameDataManager.h"
#include "battle/driver/FrameDriver.h"
#include "battle/setup/LoadBattle.h"
#include "fuzz/Target.h"
#include "protocol/ActionFile.h"
#include "rules/Constants.h"
#include "sim/Matches.h"
#include "support/battle/ShippedContent.h"

namespace fuzz {
namespace {

using test::ShippedContent;

// Into the second wave.
constexpr int kTurns = 320;

// One duel between two shipped AIs, played at the first call and kept, since the seeds and every
// command input need it. Turns after 320 are dropped from the end, which relies on rising ids and
// on at least one turn within the limit.
const sim::Recording& SoundRecording() {
  static const sim::Recording recording = [] {
    sim::Recording duel;
    sim::PlayDuel(ShippedContent(), test::ShippedAIFile("baiyin1"), test::ShippedAIFile("zuanshi2"),
                  1, &duel);
    auto& turns = *duel.turns.mutable_battleresponse();
    while (turns.rbegin()->id() > kTurns) turns.RemoveLast();
    return duel;
  }();
  return recording;
}

// Input that makes no battle is an ordinary outcome and simply returns. Any other runs for 320
// turns, however many the input holds.
void Play(const war::MatchSuccessResponse& match, const war::ReconnectedResponse& turns) {
  const auto params = battle::MakeReplayParams(ShippedContent(), match, turns);
  if (!params) return;
  const auto loaded = battle::LoadBattle(ShippedContent(), {}, *params, std::nullopt);
  if (!loaded.battle) return;

  battle::BuildBattle(*loaded.battle);
  const auto driver = battle::MakeDriver(*loaded.battle);
  for (int turn = 0; turn < kTurns; ++turn) driver->Update(qz::TurnLength);
}

// Only the turns come from the input. The match is the recorded one, so changed bytes go into
// commands instead of spoiling the setup.
void PlayCommands(std::string_view input) {
  war::ReconnectedResponse turns;
  if (turns.ParseFromArray(input.data(), input.size())) Play(SoundRecording().match, turns);
}

void PlayFile(std::string_view input) {
  sim::Recording file;
  // Unpacking returns something only when it fails, so the file is played when the result is
  // empty.
  if (!protocol::UnpackActionFile(input, file.match, file.turns)) Play(file.match, file.turns);
}

std::vector<std::string> CommandSeeds() { return {SoundRecording().turns.SerializeAsString()}; }

std::vector<std::string> FileSeeds() {
  return {protocol::PackActionFile(SoundRecording().match, SoundRecording().turns).value()};
}

}  // namespace

const Target kCommands{"commands", PlayCommands, CommandSeeds};
const Target kActionFiles{"action_files", PlayFile, FileSeeds};

}  // namespace fuzz
