// The server's two senses of time. Tests give it a clock of their own.
#pragma once

#include <chrono>
#include <cstdint>

namespace server {

using Millis = std::chrono::milliseconds;

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since the epoch, for dates. May jump.
  virtual std::int64_t Now() const = 0;
  // Time since some start, for turns and time-outs. Never jumps.
  virtual Millis Uptime() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t Now() const override {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  }
  Millis Uptime() const override {
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
  }
};

}  // namespace server
