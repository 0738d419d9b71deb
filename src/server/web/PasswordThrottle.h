// Slows down the guessing of passwords: by caller, and by the user name being tried.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace server {

class PasswordThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  // Whether a password may be checked now; an admitted attempt counts against the caller.
  bool Admit(const std::string& caller, const std::string& username, Clock::time_point now);
  // A failed attempt counts against the user name; a success clears its count.
  void Record(const std::string& username, bool succeeded, Clock::time_point now);

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point filled;
  };
  struct Failures {
    int count = 0;
    Clock::time_point last;
  };

  bool TakeToken(Bucket& bucket, Clock::time_point now) const;
  bool IsLocked(const Failures& failures, Clock::time_point now) const;
  void Prune(Clock::time_point now);

  std::mutex mutex_;
  std::map<std::string, Bucket> callers_;
  std::map<std::string, Failures> usernames_;
};

}  // namespace server
