/*
 * Keeps a constant table of chests and works out the seconds left on one and the diamonds that
 * skip them. Callers find a row with GetChestInfo, ask it for RemainingTime and can pass that to
 * GetInstantOpenPrice. Rows live as long as the program, so pointers and spans to them stay valid.
 */
#include "rules/Chests.h"

#include <algorithm>
#include <cmath>

#include "rules/Saturating.h"
#include "rules/enums/ItemEnums.h"

namespace qz {
namespace {

constexpr ChestContent Gold(int min, int max) { return {ItemID::Gold, min, max}; }
constexpr ChestContent WarGold(int min, int max) { return {ItemID::WarGold, min, max}; }

// Absent is not the same as 0: chest 40007 has a time of 0, while chest 40000 has no time at all.
constexpr std::nullopt_t kNone = std::nullopt;
constexpr double kSecondsPerDiamond = 600;

// id, cards, gold cards, purple cards, seconds, currencies
constexpr ChestInfo chest_config[] = {
    {40000, 45, 1, 5, kNone, {Gold(300, 500), WarGold(15, 30)}},
    {40001, 70, 5, 25, kNone, {Gold(600, 1000), WarGold(30, 50)}},
    {40002, 170, 20, 30, kNone, {Gold(4000, 5000), WarGold(0, 0)}},
    {40003, 4, kNone, kNone, 7200, {Gold(200, 300), WarGold(2, 5)}},
    {40004, 14, kNone, 6, 14400, {Gold(400, 700), WarGold(5, 10)}},
    {40005, 7, kNone, kNone, kNone, {Gold(200, 300), WarGold(2, 5)}},
    {40006, 12, kNone, 2, kNone, {Gold(300, 500), WarGold(8, 15)}},
    {40007, 45, kNone, kNone, 0, {Gold(999, 1000), WarGold(99, 100)}},
    {40008, 25, 1, 10, 28800, {Gold(800, 2000), WarGold(10, 25)}},
    {40009, 12, kNone, 1, kNone, {Gold(400, 600), WarGold(10, 60)}},
    {40010, 18, 1, 2, kNone, {Gold(700, 1000), WarGold(30, 120)}},
    {40011, 27, 2, 5, kNone, {Gold(1000, 1500), WarGold(60, 200)}},
    {40012, 40, 5, 10, kNone, {Gold(1500, 2000), WarGold(120, 300)}},
    {40013, 50, 10, 20, kNone, {Gold(2000, 3000), WarGold(200, 500)}},
};

}  // namespace

TimeStamp ChestInfo::RemainingTime(TimeStamp openTime, TimeStamp now) const {
  // A start in the future, by a clock that runs ahead, leaves the whole time and no more.
  const TimeStamp passed = std::max<TimeStamp>(0, SaturatingSub(now, openTime));
  // A 7200-second chest started 1800 seconds ago has 5400 left; one without a time gives 0.
  return std::max<TimeStamp>(0, time.value_or(0) - passed);
}

// Rounds up, so 600 seconds cost 1 diamond and 601 cost 2. Negative time is raised to 0 and costs
// nothing.
int GetInstantOpenPrice(double secondsLeft) {
  return static_cast<int>(std::ceil(std::max(0.0, secondsLeft) / kSecondsPerDiamond));
}

const ChestInfo* GetChestInfo(int itemId) {
  const auto* found = std::ranges::find(chest_config, itemId, &ChestInfo::id);
  return found == std::end(chest_config) ? nullptr : found;
}

std::span<const ChestInfo> GetChestInfos() { return chest_config; }

}  // namespace qz
