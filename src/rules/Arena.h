// When an arena run ends.
#pragma once

namespace qz {

inline constexpr int kArenaWinsToFinish = 12;
inline constexpr int kArenaLossesToFinish = 3;

constexpr bool IsArenaRunOver(int wins, int losses) {
  return wins >= kArenaWinsToFinish || losses >= kArenaLossesToFinish;
}

}  // namespace qz
