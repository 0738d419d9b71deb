// Work that is due later, in the order of its times.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "server/Clock.h"

namespace server {

// Nothing is ever cancelled: a job looks up what it was for, and finds whether it still matters.
class Scheduler {
 public:
  using Job = std::function<void()>;
  // A quick job changes nothing that is stored, so it needs no transaction of its own.
  enum class Kind { Work, Quick };
  struct Due {
    explicit operator bool() const { return static_cast<bool>(job); }
    Job job;
    Kind kind = Kind::Work;
  };

  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  Millis Now() const { return clock_.Uptime(); }
  void At(Millis time, Job job, Kind kind = Kind::Work) {
    jobs_.emplace(time, Due{std::move(job), kind});
  }
  void After(Millis delay, Job job) { At(Now() + delay, std::move(job)); }

  std::optional<Millis> NextTime() const {
    if (jobs_.empty()) return std::nullopt;
    return jobs_.begin()->first;
  }

  // Empty when no job is due by `time`.
  Due TakeDue(Millis time) {
    if (jobs_.empty() || jobs_.begin()->first > time) return {};
    return std::move(jobs_.extract(jobs_.begin()).mapped());
  }

 private:
  const Clock& clock_;
  std::multimap<Millis, Due> jobs_;
};

}  // namespace server
