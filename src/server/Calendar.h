// Days and months as the game counts them.
#pragma once

#include "rules/Calendar.h"
#include "server/Clock.h"

namespace server {

// The game turns its day at the player's local midnight, so days follow a zone that can be set.
// Months are those of the game's fixed server zone.
class Calendar {
 public:
  Calendar(const Clock& clock, qz::TimeZone dayZone) : clock_(clock), dayZone_(dayZone) {}

  qz::TimeStamp Now() const { return clock_.Now(); }
  int DayOf(qz::TimeStamp time) const;  // counted from the epoch
  int Today() const { return DayOf(Now()); }

  int Month() const;  // counted through the years; a month is also a season
  int DayOfMonth() const { return qz::TimeToServerDate(Now()).day; }
  int DaysInMonth() const { return qz::TimeToServerDate(MonthEnd()).day; }
  qz::TimeStamp MonthStart() const;
  qz::TimeStamp MonthEnd() const;  // its last second

 private:
  const Clock& clock_;
  qz::TimeZone dayZone_;
};

}  // namespace server
