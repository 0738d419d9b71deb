/*
 * Turns the device's clock into the server's time in two ways. SetServerTime feeds both: it sets
 * an offset for GetServerTime, and an anchor that GetLearnedServerTime counts on from. The day
 * check and the opening hours use the first, so they move with the device's clock.
 */
#include "client/player/ServerClock.h"

#include <algorithm>
#include <cmath>

#include "client/app/Services.h"
#include "rules/Saturating.h"

namespace client {

ServerClock::ServerClock()
    : frames_(qz::scheduleUpdateGlobal([this](double seconds) { framesSince_ += seconds; })) {}

// All four fields describe the same moment, so they are set together; a count of frames left from
// an earlier time would be added to the new one.
void ServerClock::SetServerTime(qz::TimeStamp time) {
  offset_ = qz::SaturatingSub(time, qz::DeviceTime());
  learned_ = time;
  learnedAt_ = qz::Now();
  framesSince_ = 0;
}

qz::TimeStamp ServerClock::GetServerTime() const {
  return qz::SaturatingAdd(qz::DeviceTime(), offset_);
}

qz::TimeStamp ServerClock::GetLearnedServerTime() const {
  if (!learned_) return GetServerTime();
  // With 1000 learned, 12.7 seconds of frames and a device clock set back an hour, the larger is
  // 12.7 and the answer 1012.
  const double since = std::max(framesSince_, qz::Now() - learnedAt_);
  return qz::SaturatingAdd(*learned_, static_cast<qz::TimeStamp>(std::floor(since)));
}

bool ServerClock::IsNewDaySince(std::optional<qz::TimeStamp> time) const {
  return !time || qz::TimeCompare(GetServerTime(), *time, qz::LocalTimeZone());
}

bool ServerClock::IsArenaOpen() const {
  const qz::Constants& rules = qz::Rules();
  return qz::IsWithinServerHours(GetServerTime(), rules.ARENA_OPEN_TIME, rules.ARENA_CLOSE_TIME);
}

bool ServerClock::IsCoopOpen() const {
  const qz::Constants& rules = qz::Rules();
  return qz::IsWithinServerHours(GetServerTime(), rules.COOP_OPEN_TIME, rules.COOP_CLOSE_TIME);
}

}  // namespace client
