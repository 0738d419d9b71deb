/*
 * Aborts on a false claim, which ends a fuzzing or test run there, and quiets both logs.
 */
#include "fuzz/Target.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "rules/Log.h"

namespace fuzz {

void Require(bool holds, const char* claim) {
  if (holds) return;
  std::fprintf(stderr, "does not hold: %s\n", claim);
  std::abort();
}

void SilenceLogs() {
  qz::SetLogLevel(qz::LogLevel::Error);
  engine::SetLogLevel(engine::LogLevel::Off);
}

}  // namespace fuzz
