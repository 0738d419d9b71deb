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

// An attempt counts as a failure from the moment it is admitted, so that the many that a guesser
// has checked at once are all counted before the next is let in; a success gives its share back.
bool PasswordThrottle::Admit(const std::string& caller, const std::string& username,
                             Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  Prune(now);
  Pair pair{username, caller};
  const auto failures = pairs_.find(pair);
  if (failures != pairs_.end() && IsLocked(failures->second, now)) return false;
  const auto name = usernames_.find(username);
  if (name != usernames_.end() && !Refill(now, kUsername, name->second)) return false;
  if (!TakeCallerToken(caller, now)) return false;

  if (pairs_.size() < kMaxTracked || pairs_.contains(pair)) {
    Failures& counted = pairs_[std::move(pair)];
    ++counted.count;
    counted.last = now;
  }
  if (usernames_.size() < kMaxTracked || usernames_.contains(username)) {
    Bucket& tried = usernames_.try_emplace(username, Bucket{kUsername.burst, now}).first->second;
    Refill(now, kUsername, tried);
    tried.tokens = std::max(0.0, tried.tokens - 1);
  }
  return true;
}

bool PasswordThrottle::AdmitSignUp(const std::string& caller, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  Prune(now);
  return TakeCallerToken(caller, now);
}

void PasswordThrottle::Record(const std::string& caller, const std::string& username,
                              bool succeeded, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto failures = pairs_.find({username, caller});
  if (!succeeded) {
    if (failures != pairs_.end()) failures->second.last = now;
    return;
  }
  if (failures != pairs_.end()) pairs_.erase(failures);
  if (const auto name = usernames_.find(username); name != usernames_.end()) {
    Refill(now, kUsername, name->second);
    name->second.tokens = std::min(kUsername.burst, name->second.tokens + 1);
  }
}

bool PasswordThrottle::TakeCallerToken(const std::string& caller, Clock::time_point now) {
  if (callers_.size() >= kMaxTracked && !callers_.contains(caller)) return false;
  Bucket& bucket = callers_.try_emplace(caller, Bucket{kCaller.burst, now}).first->second;
  if (!Refill(now, kCaller, bucket)) return false;
  bucket.tokens -= 1;
  return true;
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
