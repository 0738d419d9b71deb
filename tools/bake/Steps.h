// The steps of a bake. A new kind of content is one function and one row of the table.
#pragma once

#include <string>
#include <vector>

#include "bake/core/StepContext.h"

namespace bake {

struct Step {
  std::string name;
  std::vector<std::string> inputs;  // folders of content/: the step runs when they have changed
  void (*run)(StepContext&);        // throws BakeError
};

const std::vector<Step>& AllSteps();

}  // namespace bake
