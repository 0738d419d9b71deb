/*
 * Runs each fuzz target on 150 inputs taken from its seeds in turn, with up to three bytes
 * changed. A broken claim aborts the whole test program, and the fixed dice repeat the same
 * changes in each run.
 */
#include <gtest/gtest.h>

#include <random>

#include "fuzz/Target.h"

namespace fuzz {
namespace {

constexpr int kInputs = 150;
constexpr int kMostChanges = 4;

class ShortFuzz : public testing::TestWithParam<const Target*> {};

TEST_P(ShortFuzz, SurvivesItsSeedsWithBytesChanged) {
  SilenceLogs();
  const std::vector<std::string> seeds = GetParam()->seeds();
  ASSERT_FALSE(seeds.empty());
  std::mt19937 dice(1);
  for (int count = 0; count < kInputs; ++count) {
    std::string input = seeds[count % seeds.size()];
    for (int changes = dice() % kMostChanges; changes > 0; --changes) {
      // No seed may be empty, as its size is the divisor.
      input[dice() % input.size()] = static_cast<char>(dice());
    }
    GetParam()->run(input);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, ShortFuzz, testing::ValuesIn(kTargets),
                         [](const auto& test) { return std::string(test.param->name); });

}  // namespace
}  // namespace fuzz
