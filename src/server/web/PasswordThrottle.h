// Slows down the guessing of passwords: by caller, by the pair of caller and user name being tried,
// and more loosely by the user name alone, so that one guesser cannot keep its owner out.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace server {

class PasswordThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  // Whether a password may be checked now. An admitted attempt counts against the caller, and as a
  // failure against the pair and the user name until it is recorded as a success.
  bool Admit(const std::string& caller, const std::string& username, Clock::time_point now);
  // Whether an account may be made now: that checks no password, and counts against the caller.
  bool AdmitSignUp(const std::string& caller, Clock::time_point now);
  // How an admitted attempt went: a success clears the pair's count and gives back the user name's
  // share.
  void Record(const std::string& caller, const std::string& username, bool succeeded,
              Clock::time_point now);

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point filled;
  };
  struct Failures {
    int count = 0;
    Clock::time_point last;
  };
  using Pair = std::pair<std::string, std::string>;  // user name, caller

  bool TakeCallerToken(const std::string& caller, Clock::time_point now);
  bool IsLocked(const Failures& failures, Clock::time_point now) const;
  void Prune(Clock::time_point now);

  std::mutex mutex_;
  std::map<std::string, Bucket> callers_;
  std::map<Pair, Failures> pairs_;
  std::map<std::string, Bucket> usernames_;  // of failures, from anyone
};

}  // namespace server
