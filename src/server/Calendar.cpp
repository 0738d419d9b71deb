/*
 * Reduces timestamps to plain day and month counts, so that neighbours differ by one.
 */
#include "server/Calendar.h"

namespace server {
namespace {

constexpr int kMonthsPerYear = 12;

qz::TimeStamp StartOf(int month) {
  return qz::kServerZone.ToTimeStamp(
      {.year = month / kMonthsPerYear, .month = month % kMonthsPerYear + 1, .day = 1});
}

}  // namespace

int Calendar::DayOf(qz::TimeStamp time) const {
  // Reads the local date and time as if they were UTC, so that the division cuts at local
  // midnight.
  const qz::TimeStamp wallClock = qz::TimeZone::Fixed(0).ToTimeStamp(dayZone_.ToDate(time));
  return static_cast<int>(wallClock / qz::kSecondsPerDay);
}

int Calendar::Month() const {
  const qz::Date date = qz::TimeToServerDate(Now());
  // March 2024 is 2024 * 12 + 3 - 1 = 24290, which StartOf splits back into 2024 and 2 + 1.
  // December plus one thus lands in January.
  return date.year * kMonthsPerYear + date.month - 1;
}

qz::TimeStamp Calendar::MonthStart() const { return StartOf(Month()); }

qz::TimeStamp Calendar::MonthEnd() const { return StartOf(Month() + 1) - 1; }

}  // namespace server
