// What each chest holds and how long it takes to open.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "rules/Calendar.h"

namespace qz {

// Seconds that a watched advert takes off the opening chest.
inline constexpr int kAdvertSavedTime = 1800;

struct ChestContent {
  int id = 0;  // an item
  int min = 0;
  int max = 0;
};

struct ChestInfo {
  // Seconds still to wait at `now` for a chest started at `openTime`.
  TimeStamp RemainingTime(TimeStamp openTime, TimeStamp now) const;

  int id = 0;
  int total = 0;                     // cards
  std::optional<int> gold;           // of them, cards of gold quality
  std::optional<int> purple;         // and of purple quality
  std::optional<int> time;           // seconds to open; only a chest that has it may lie in a slot
  std::array<ChestContent, 2> item;  // gold, then war gold
};

// The diamonds that open a chest at once, with `secondsLeft` of its wait still to go.
int GetInstantOpenPrice(double secondsLeft);

// Null for an item that is not a chest.
const ChestInfo* GetChestInfo(int itemId);
std::span<const ChestInfo> GetChestInfos();

}  // namespace qz
