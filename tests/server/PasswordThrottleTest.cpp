#include "server/web/PasswordThrottle.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace test {
namespace {

using namespace std::chrono_literals;
using server::PasswordThrottle;

class Throttle : public testing::Test {
 protected:
  bool Fail(const std::string& caller, const std::string& name) {
    const bool admitted = throttle.Admit(caller, name, now);
    if (admitted) throttle.Record(caller, name, false, now);
    return admitted;
  }

  PasswordThrottle throttle;
  PasswordThrottle::Clock::time_point now{};
};

// A guesser who keeps trying a name once a minute does not keep its owner out.
TEST_F(Throttle, ACallerIsLockedOutOfANameAMinuteAfterFiveFailuresAndOthersAreNot) {
  for (int attempt = 0; attempt < 5; ++attempt) EXPECT_TRUE(Fail("1.1.1.1", "ann"));
  EXPECT_FALSE(throttle.Admit("1.1.1.1", "ann", now));
  EXPECT_TRUE(throttle.Admit("1.1.1.1", "bob", now)) << "other names are the caller's to try";
  now += 59s;
  EXPECT_FALSE(throttle.Admit("1.1.1.1", "ann", now));
  ASSERT_TRUE(throttle.Admit("2.2.2.2", "ann", now)) << "the owner, elsewhere";
  throttle.Record("2.2.2.2", "ann", true, now);
  now += 1s;
  EXPECT_TRUE(Fail("1.1.1.1", "ann"));
  EXPECT_FALSE(throttle.Admit("1.1.1.1", "ann", now + 59s));
  now += 60s;
  ASSERT_TRUE(throttle.Admit("1.1.1.1", "ann", now));
  throttle.Record("1.1.1.1", "ann", true, now);
  EXPECT_TRUE(Fail("1.1.1.1", "ann"));
  EXPECT_TRUE(throttle.Admit("1.1.1.1", "ann", now));
}

TEST_F(Throttle, ANameFailedThirtyTimesFromManyPlacesIsTriedOnceEveryTenSeconds) {
  for (int caller = 0; caller < 30; ++caller)
    EXPECT_TRUE(Fail(fmt::format("10.0.0.{}", caller), "ann"));
  EXPECT_FALSE(throttle.Admit("10.0.1.1", "ann", now));
  EXPECT_TRUE(throttle.Admit("10.0.1.1", "bob", now));
  now += 10s;
  EXPECT_TRUE(Fail("10.0.1.2", "ann"));
  EXPECT_FALSE(throttle.Admit("10.0.1.3", "ann", now + 9s));
}

// Guesses checked side by side, as the web service's workers do, are counted as they are let in.
TEST_F(Throttle, AttemptsAdmittedAtOnceCountBeforeTheirOutcome) {
  int admitted = 0;
  for (int caller = 0; caller < 40; ++caller)
    admitted += throttle.Admit(fmt::format("10.0.0.{}", caller), "ann", now);
  EXPECT_EQ(admitted, 30);
  admitted = 0;
  for (int attempt = 0; attempt < 8; ++attempt) admitted += throttle.Admit("4.4.4.4", "bob", now);
  EXPECT_EQ(admitted, 5);
  throttle.Record("4.4.4.4", "bob", true, now);
  EXPECT_TRUE(throttle.Admit("4.4.4.4", "bob", now)) << "a success clears the pair";
}

TEST_F(Throttle, ACallerRefillsEverySixSeconds) {
  for (int attempt = 0; attempt < 10; ++attempt)
    EXPECT_TRUE(throttle.Admit("3.3.3.3", fmt::format("x{}", attempt), now));
  EXPECT_FALSE(throttle.Admit("3.3.3.3", "y", now));
  EXPECT_TRUE(throttle.Admit("3.3.3.3", "y", now + 6s));
  EXPECT_FALSE(throttle.Admit("3.3.3.3", "z", now + 6s));
}

}  // namespace
}  // namespace test
