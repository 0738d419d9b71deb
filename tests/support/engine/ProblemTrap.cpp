/*
 * Subscribes to the engine's problem reports and turns each distinct one into a test failure,
 * unless its kind is allowed. An allowed problem is recorded all the same.
 */
#include "support/engine/ProblemTrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace test {

using engine::ProblemKind;

ProblemTrap::ProblemTrap()
    : watch_(engine::WatchProblems([this](const engine::Problem& problem) { Catch(problem); })) {
  const char* lenient = std::getenv("TC_ALLOW_MISSING_ART");
  if (lenient && std::string_view(lenient) == "1") {
    allowed_ = {ProblemKind::MissingPicture, ProblemKind::MissingAnimation,
                ProblemKind::MissingSound, ProblemKind::MissingFont, ProblemKind::MissingStyle};
  }
}

void ProblemTrap::Catch(const engine::Problem& problem) {
  const std::string description = problem.Describe();
  // Compared by full description, so a problem that recurs every frame fails the test once.
  if (std::ranges::find(seen_, description) != seen_.end()) return;
  seen_.push_back(description);
  if (!allowed_.contains(problem.kind)) ADD_FAILURE() << description;
}

}  // namespace test
