#include "server/web/PasswordThrottle.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace std::chrono_literals;
using server::PasswordThrottle;

TEST(PasswordThrottle, ANameIsLockedAMinuteAfterFiveFailuresAndACallerRefillsEverySixSeconds) {
  PasswordThrottle throttle;
  PasswordThrottle::Clock::time_point now{};
  const auto fail = [&](const std::string& caller, const std::string& name) {
    const bool admitted = throttle.Admit(caller, name, now);
    if (admitted) throttle.Record(name, false, now);
    return admitted;
  };
  for (int attempt = 0; attempt < 5; ++attempt) EXPECT_TRUE(fail("1.1.1.1", "ann"));
  EXPECT_FALSE(throttle.Admit("2.2.2.2", "ann", now));
  now += 59s;
  EXPECT_FALSE(throttle.Admit("2.2.2.2", "ann", now));
  now += 1s;
  EXPECT_TRUE(fail("2.2.2.2", "ann"));
  EXPECT_FALSE(throttle.Admit("2.2.2.2", "ann", now + 59s));
  now += 60s;
  ASSERT_TRUE(throttle.Admit("2.2.2.2", "ann", now));
  throttle.Record("ann", true, now);
  EXPECT_TRUE(fail("2.2.2.2", "ann"));
  EXPECT_TRUE(throttle.Admit("2.2.2.2", "ann", now));

  for (int attempt = 0; attempt < 10; ++attempt) EXPECT_TRUE(throttle.Admit("3.3.3.3", "x", now));
  EXPECT_FALSE(throttle.Admit("3.3.3.3", "y", now));
  EXPECT_TRUE(throttle.Admit("3.3.3.3", "y", now + 6s));
  EXPECT_FALSE(throttle.Admit("3.3.3.3", "z", now + 6s));
}

}  // namespace
}  // namespace test
