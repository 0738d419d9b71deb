/*
 * Reads the thread's processor clock and formats battle results as single lines of text for the
 * verdict, a wave or a foul.
 */
#include "sim/BattleReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace sim {

// The value means something only as the difference between two readings on the same thread.
double CpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec + time.tv_nsec * 1e-9;
}

std::string FormatSummary(const BattleReport& report) {
  constexpr double kClockResolution = 1e-6;
  // 3600 game seconds in 1.5 processor seconds give 2400x. The lower bound on the divisor avoids
  // dividing by zero when no time was measured.
  return fmt::format("winner={} turns={} hash={:016x} speed={:.0f}x",
                     report.winner == qz::WorldType::Left ? "left" : "right", report.turns,
                     report.hash,
                     report.gameSeconds / std::max(report.cpuSeconds, kClockResolution));
}

// Fixed widths keep the columns of successive waves aligned.
std::string FormatWave(const WaveFigures& wave) {
  std::string line = fmt::format("wave {:2} at {:4.0f}s", wave.wave, wave.seconds);
  for (const auto& [economy, kingHp] : wave.players) {
    line += fmt::format(
        " | king {:3.0f}% power {:5.0f} coins {:5.0f} wood {:5.0f} income {:4.0f} kills {:3}",
        kingHp, economy.iTotalPower, economy.coinNum, economy.woodNum, economy.iCoinReward,
        economy.iKillNum);
  }
  return line;
}

std::string FormatFoul(const Foul& foul) {
  return fmt::format("player {} in wave {}: {}", foul.playerId, foul.wave, foul.what);
}

}  // namespace sim
