/*
 * Holds the battle's own trigonometry against the platform's and pins the numbers its random
 * generator draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/math/Random.h"
#include "battle/math/Trig.h"

namespace battle {
namespace {

TEST(Trig, AgreesWithThePlatformToTheLastDigits) {
  for (double x = -20; x <= 20; x += 0.0137) {
    ASSERT_NEAR(Sin(x), std::sin(x), 1e-14) << x;
    ASSERT_NEAR(Cos(x), std::cos(x), 1e-14) << x;
    ASSERT_NEAR(Atan(x), std::atan(x), 1e-14) << x;
    // The arguments are rounded results themselves, so this tolerance is ten times wider.
    ASSERT_NEAR(Atan2(Sin(x), Cos(x)), std::atan2(std::sin(x), std::cos(x)), 1e-13) << x;
  }
  EXPECT_EQ(Atan2(0, 0), 0);
}

// Recorded battles play back only for as long as these stay the same.
TEST(Random, SequenceIsFixed) {
  Random random;
  random.Seed(0);
  // A draw is the raw number modulo the width of the range, plus its low end; 25 to 75 is 51 wide.
  EXPECT_EQ(random.Between(1, 100), 0xe220a8397b1dcdaf % 100 + 1);
  EXPECT_EQ(random.Between(25, 75), 0x6e789e6aa1b965f4 % 51 + 25);
}

TEST(Random, CoversItsRangeAndLeavesAnEmptyOneUndrawn) {
  Random random;
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(random.Between(-1, 2));
  EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));

  // A draw spent on an empty range would shift every later number.
  const auto before = random.state();
  EXPECT_EQ(random.Between(1, 0), 0);
  EXPECT_EQ(random.state(), before);
}

}  // namespace
}  // namespace battle
