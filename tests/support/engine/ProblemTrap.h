// Fails the running test for every problem that the engine reports while this object lives.
//
// With TC_ALLOW_MISSING_ART=1 in the environment, missing pictures, animations, sounds, bitmap
// fonts and styles are only logged: for working on a screen ahead of its art.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Problems.h"

namespace test {

class ProblemTrap {
 public:
  ProblemTrap();

  // Problems of this kind no longer fail the test.
  void Allow(engine::ProblemKind kind) { allowed_.insert(kind); }
  // The descriptions of all distinct problems so far, allowed ones included.
  const std::vector<std::string>& GetSeen() const { return seen_; }

 private:
  void Catch(const engine::Problem& problem);

  std::set<engine::ProblemKind> allowed_;
  std::vector<std::string> seen_;
  engine::Token watch_;
};

}  // namespace test
