// A way for arbitrary bytes to reach the game. libFuzzer drives the targets in the long runs; the
// ordinary tests feed them their seeds with a few mutations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
  const char* name;
  // Must return for any input. It aborts when something that must hold does not.
  void (*run)(std::string_view input);
  // Sound inputs to start from.
  std::vector<std::string> (*seeds)();
};

extern const Target kFrames, kServer, kCommands, kActionFiles, kTables, kLayouts;
inline const Target* const kTargets[] = {&kFrames,      &kServer, &kCommands,
                                         &kActionFiles, &kTables, &kLayouts};

// Aborts with the claim when it does not hold.
void Require(bool holds, const char* claim);
void SilenceLogs();

}  // namespace fuzz
