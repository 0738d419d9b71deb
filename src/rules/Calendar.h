// Dates and spans of time, in the server's zone or the device's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qz {

// Seconds since the epoch.
using TimeStamp = std::int64_t;

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

struct Date {
  int year = 0;
  int month = 0;  // from 1
  int day = 0;    // from 1
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;    // 1 is Sunday
  int dayOfYear = 0;  // from 1
};

// The device's own zone, unless made with a fixed offset.
class TimeZone {
 public:
  static constexpr TimeZone Fixed(int secondsEastOfUtc) {
    TimeZone zone;
    zone.offset_ = secondsEastOfUtc;
    return zone;
  }

  Date ToDate(TimeStamp time) const;
  // Reads the fields from year to second.
  TimeStamp ToTimeStamp(const Date& date) const;

 private:
  std::optional<int> offset_;
};

inline constexpr TimeZone kServerZone = TimeZone::Fixed(8 * kSecondsPerHour);

inline Date TimeToServerDate(TimeStamp time) { return kServerZone.ToDate(time); }

// Whether the server's hour at `time` lies in [openHour, closeHour).
bool IsWithinServerHours(TimeStamp time, int openHour, int closeHour);

// Whether `now` falls on a later day than `last`.
bool TimeCompare(TimeStamp now, TimeStamp last, const TimeZone& zone);

// That full hour of the day which comes `days` after `time`.
TimeStamp GetFutureTimeStamp(TimeStamp time, int days, int hour, const TimeZone& zone);

// "12:05"; the minutes may pass 59.
std::string GetStrForTime(double seconds);
// "2024-03-09"
std::string timeStampToStr(TimeStamp time, const TimeZone& zone);
// How long ago `time` was, in whole days, hours or minutes.
std::string GetSimpleTime(TimeStamp time, TimeStamp now);

}  // namespace qz
