// The server's time, kept as an offset from the device's clock; and once more as the time last
// learned from the server and the time that has passed since, which a device clock that is set back
// does not turn back.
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
  // For what the server checks against its own clock, as the joins it refuses far from it: the time
  // learned, and as much time since as the device's clock or the game's frames have counted,
  // whichever is more. The frames run on while the device's clock is set back, and the clock runs
  // on while the device sleeps or the frames stall. The device's clock until a time is learned.
  qz::TimeStamp GetLearnedServerTime() const;

  // Whether the device's calendar has turned a day since that server time, or there is none.
  bool IsNewDaySince(std::optional<qz::TimeStamp> time) const;
  bool IsArenaOpen() const;
  bool IsCoopOpen() const;

 private:
  qz::TimeStamp offset_ = 0;
  std::optional<qz::TimeStamp> learned_;
  double learnedAt_ = 0;    // by the device's clock
  double framesSince_ = 0;  // seconds of the game's frames
  engine::Token frames_;
};

}  // namespace client
