#include "server/web/PasswordThrottle.h"

#include <algorithm>

namespace server {
namespace {

using namespace std::chrono_literals;

// A caller may check 10 passwords at once, and then one every 6 s.
constexpr double kCallerBurst = 10;
constexpr auto kCallerRefill = 6s;
// A user name may be tried 5 times in a row; after that, once a minute until a success.
constexpr int kFreeFailures = 5;
constexpr auto kLockout = 60s;
// Beyond this many callers or user names, those that have come to rest are forgotten.
constexpr std::size_t kMaxTracked = 4096;

}  // namespace

bool PasswordThrottle::Admit(const std::string& caller, const std::string& username,
                             Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  Prune(now);
  const auto failures = usernames_.find(username);
  if (failures != usernames_.end() && IsLocked(failures->second, now)) return false;
  if (callers_.size() >= kMaxTracked && !callers_.contains(caller)) return false;
  auto [bucket, added] = callers_.try_emplace(caller, Bucket{kCallerBurst, now});
  return TakeToken(bucket->second, now);
}

void PasswordThrottle::Record(const std::string& username, bool succeeded, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  if (succeeded) {
    usernames_.erase(username);
    return;
  }
  if (usernames_.size() >= kMaxTracked && !usernames_.contains(username)) return;
  Failures& failures = usernames_[username];
  ++failures.count;
  failures.last = now;
}

bool PasswordThrottle::TakeToken(Bucket& bucket, Clock::time_point now) const {
  const std::chrono::duration<double> rested = now - bucket.filled;
  bucket.tokens = std::min(kCallerBurst, bucket.tokens + rested / kCallerRefill);
  bucket.filled = now;
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

bool PasswordThrottle::IsLocked(const Failures& failures, Clock::time_point now) const {
  return failures.count >= kFreeFailures && now - failures.last < kLockout;
}

void PasswordThrottle::Prune(Clock::time_point now) {
  if (callers_.size() >= kMaxTracked) {
    std::erase_if(callers_, [&](const auto& entry) {
      return now - entry.second.filled >= kCallerRefill * kCallerBurst;
    });
  }
  if (usernames_.size() >= kMaxTracked) {
    std::erase_if(usernames_, [&](const auto& entry) { return !IsLocked(entry.second, now); });
  }
}

}  // namespace server
