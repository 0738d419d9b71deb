// The server's time, kept as an offset from the device's clock; and once more as the time last
// learned from the server and the time that has run in the game since, which a device clock that is
// set back or on leaves alone.
#pragma once

#include <optional>

#include "engine/core/Token.h"
#include "rules/Calendar.h"

namespace client {

class ServerClock {
 public:
  ServerClock();

  void SetServerTime(qz::TimeStamp time);
  qz::TimeStamp GetServerTime() const;
  // For what the server checks against its own clock, as the joins it refuses far from it. The
  // device's clock until a time has been learned.
  qz::TimeStamp GetLearnedServerTime() const;

  // Whether the device's calendar has turned a day since that server time, or there is none.
  bool IsNewDaySince(std::optional<qz::TimeStamp> time) const;
  bool IsArenaOpen() const;
  bool IsCoopOpen() const;

 private:
  qz::TimeStamp offset_ = 0;
  std::optional<qz::TimeStamp> learned_;
  double sinceLearned_ = 0;  // seconds of the game's frames
  engine::Token frames_;
};

}  // namespace client
