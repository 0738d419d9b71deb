// What a battle that ran without a window came to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/Economy.h"
#include "battle/judge/Referee.h"

namespace sim {

struct PlayerFigures {
  battle::PlayerBattleData economy;
  double kingHp = 0;  // percent
};

// Taken when a wave is cleared, before it is paid, and at the end of the battle.
struct WaveFigures {
  int wave = 0;
  double seconds = 0;  // since the battle began
  std::vector<PlayerFigures> players;
};

// A command that no player could have sent: the battle carries it out all the same.
using Foul = battle::Foul;

struct BattleReport {
  std::string error;  // why there was no battle, or no end to it
  qz::WorldType winner = qz::WorldType::Left;
  int turns = 0;
  int lastWave = 0;
  std::uint64_t hash = 0;  // of the state at the verdict
  double gameSeconds = 0;
  double cpuSeconds = 0;
  std::vector<WaveFigures> waves;
  std::vector<Foul> fouls;
};

// Of this thread alone, so that battles may run side by side.
double CpuSeconds();

// "winner=left turns=3012 hash=... speed=2400x"
std::string FormatSummary(const BattleReport& report);
std::string FormatWave(const WaveFigures& wave);
std::string FormatFoul(const Foul& foul);

}  // namespace sim
