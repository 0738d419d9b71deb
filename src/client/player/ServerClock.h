// The server's time, kept as an offset from the device's clock.
#pragma once

#include <optional>

#include "rules/Calendar.h"

namespace client {

class ServerClock {
 public:
  void SetServerTime(qz::TimeStamp time);
  qz::TimeStamp GetServerTime() const;

  // Whether the device's calendar has turned a day since that server time, or there is none.
  bool IsNewDaySince(std::optional<qz::TimeStamp> time) const;
  bool IsArenaOpen() const;
  bool IsCoopOpen() const;

 private:
  qz::TimeStamp offset_ = 0;
};

}  // namespace client
