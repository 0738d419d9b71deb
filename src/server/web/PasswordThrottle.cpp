#include "server/web/PasswordThrottle.h"

#include <algorithm>

namespace server {
namespace {

using namespace std::chrono_literals;

struct Rate {
  double burst;
  std::chrono::duration<double> refill;  // for one token
};

// A caller may check 10 passwords at once, and then one every 6 s.
constexpr Rate kCaller{10, 6s};
// A caller may fail on a user name 5 times in a row; after that, once a minute until a success.
constexpr int kFreeFailures = 5;
constexpr auto kLockout = 60s;
// A user name may fail 30 times, whoever tries it, and then once every 10 s: guessers from many
// places get no further, and its owner still gets in between their tries.
constexpr Rate kUsername{30, 10s};
// Beyond this many callers, pairs or user names, those that have come to rest are forgotten.
constexpr std::size_t kMaxTracked = 4096;

// Brings the bucket up to now; false when it holds no token.
bool Refill(PasswordThrottle::Clock::time_point now, const Rate& rate, auto& bucket) {
  bucket.tokens = std::min(rate.burst, bucket.tokens + (now - bucket.filled) / rate.refill);
  bucket.filled = now;
  return bucket.tokens >= 1;
}

bool IsAtRest(PasswordThrottle::Clock::time_point now, const Rate& rate, const auto& bucket) {
  return now - bucket.filled >= rate.refill * rate.burst;
}

}  // namespace

bool PasswordThrottle::Admit(const std::string& caller, const std::string& username,
                             Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  Prune(now);
  const auto failures = pairs_.find({username, caller});
  if (failures != pairs_.end() && IsLocked(failures->second, now)) return false;
  if (const auto name = usernames_.find(username);
      name != usernames_.end() && !Refill(now, kUsername, name->second)) {
    return false;
  }
  if (callers_.size() >= kMaxTracked && !callers_.contains(caller)) return false;
  Bucket& bucket = callers_.try_emplace(caller, Bucket{kCaller.burst, now}).first->second;
  if (!Refill(now, kCaller, bucket)) return false;
  bucket.tokens -= 1;
  return true;
}

void PasswordThrottle::Record(const std::string& caller, const std::string& username,
                              bool succeeded, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  Pair pair{username, caller};
  if (succeeded) {
    pairs_.erase(pair);
    return;
  }
  if (pairs_.size() < kMaxTracked || pairs_.contains(pair)) {
    Failures& failures = pairs_[std::move(pair)];
    ++failures.count;
    failures.last = now;
  }
  if (usernames_.size() < kMaxTracked || usernames_.contains(username)) {
    Bucket& name = usernames_.try_emplace(username, Bucket{kUsername.burst, now}).first->second;
    Refill(now, kUsername, name);
    name.tokens = std::max(0.0, name.tokens - 1);
  }
}

bool PasswordThrottle::IsLocked(const Failures& failures, Clock::time_point now) const {
  return failures.count >= kFreeFailures && now - failures.last < kLockout;
}

void PasswordThrottle::Prune(Clock::time_point now) {
  if (callers_.size() >= kMaxTracked) {
    std::erase_if(callers_,
                  [&](const auto& entry) { return IsAtRest(now, kCaller, entry.second); });
  }
  if (pairs_.size() >= kMaxTracked) {
    std::erase_if(pairs_, [&](const auto& entry) { return !IsLocked(entry.second, now); });
  }
  if (usernames_.size() >= kMaxTracked) {
    std::erase_if(usernames_,
                  [&](const auto& entry) { return IsAtRest(now, kUsername, entry.second); });
  }
}

}  // namespace server
