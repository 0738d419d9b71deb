// Runs the steps whose sources have changed, and removes what they no longer make.
#pragma once

#include <string>
#include <vector>

#include "bake/Steps.h"

namespace bake {

struct BakeOptions {
  fs::path content;
  fs::path output;
  fs::path cache;
  fs::path program;  // every step runs again when this file changes
};

struct BakeReport {
  std::vector<std::string> stepsRun;
  std::string errors;  // one a line; empty after a good bake
};

BakeReport Bake(const BakeOptions& options, const std::vector<Step>& steps = AllSteps());

}  // namespace bake
