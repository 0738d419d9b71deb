/*
 * Converts between time stamps and calendar fields, and builds day checks, future times and
 * display strings on top. A TimeZone with a fixed offset shifts the seconds around the UTC library
 * functions; one without leaves the work to the device's local-time functions. The zone passed in
 * decides where a day begins.
 */
#include "rules/Calendar.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

#include "rules/Saturating.h"

namespace qz {
namespace {

// The C library counts tm_year from 1900, so 2024 is stored as 124.
constexpr int kFirstLibraryYear = 1900;

}  // namespace

Date TimeZone::ToDate(TimeStamp time) const {
  const std::time_t shifted = SaturatingAdd(time, TimeStamp{offset_.value_or(0)});
  std::tm fields{};
  if (offset_) {
    gmtime_r(&shifted, &fields);
  } else {
    localtime_r(&shifted, &fields);
  }
  return {.year = fields.tm_year + kFirstLibraryYear,
          .month = fields.tm_mon + 1,
          .day = fields.tm_mday,
          .hour = fields.tm_hour,
          .minute = fields.tm_min,
          .second = fields.tm_sec,
          .weekday = fields.tm_wday + 1,
          .dayOfYear = fields.tm_yday + 1};
}

TimeStamp TimeZone::ToTimeStamp(const Date& date) const {
  std::tm fields{};
  fields.tm_year = date.year - kFirstLibraryYear;
  fields.tm_mon = date.month - 1;
  fields.tm_mday = date.day;
  fields.tm_hour = date.hour;
  fields.tm_min = date.minute;
  fields.tm_sec = date.second;
  fields.tm_isdst = -1;  // as the zone has it on that day
  return offset_ ? timegm(&fields) - *offset_ : std::mktime(&fields);
}

bool IsWithinServerHours(TimeStamp time, int openHour, int closeHour) {
  const int hour = TimeToServerDate(time).hour;
  return hour >= openHour && hour < closeHour;
}

bool TimeCompare(TimeStamp now, TimeStamp last, const TimeZone& zone) {
  if (SaturatingSub(now, last) >= kSecondsPerDay) return true;
  const Date today = zone.ToDate(now);
  const Date then = zone.ToDate(last);
  // If `last` is the earlier and under a day back, the dates are equal or adjacent, so one smaller
  // field shows a new day: from 31 January to 1 February it is the month.
  return then.year < today.year || then.month < today.month || then.day < today.day;
}

TimeStamp GetFutureTimeStamp(TimeStamp time, int days, int hour, const TimeZone& zone) {
  // Minute and second stay 0. From 15:20 on 9 March, 1 day and hour 5 give 05:00 on 10 March; with
  // 0 days the result can lie before `time`.
  const Date date = zone.ToDate(time + TimeStamp{days} * kSecondsPerDay);
  return zone.ToTimeStamp({.year = date.year, .month = date.month, .day = date.day, .hour = hour});
}

std::string GetStrForTime(double seconds) {
  // Rounds down, so 59.9 shows as 00:59.
  const int whole = static_cast<int>(std::floor(seconds));
  return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

std::string timeStampToStr(TimeStamp time, const TimeZone& zone) {
  const Date date = zone.ToDate(time);
  return fmt::format("{}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string GetSimpleTime(TimeStamp time, TimeStamp now) {
  // The divisions drop the remainder: 7199 seconds count as 1 hour, 59 seconds as 0 minutes.
  const TimeStamp age = SaturatingSub(now, time);
  if (age >= kSecondsPerDay) return fmt::format("{}天前", age / kSecondsPerDay);
  if (age >= kSecondsPerHour) return fmt::format("{}小时前", age / kSecondsPerHour);
  return fmt::format("{}分钟前", age / kSecondsPerMinute);
}

}  // namespace qz
