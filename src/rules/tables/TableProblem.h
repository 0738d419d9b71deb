// A missing table file, or a row that could not be read as it was meant.
#pragma once

#include <string>

namespace qz {

struct TableProblem {
  // "Config/hero.csv:7: has no id"
  std::string Describe() const;

  std::string file;
  int line = 0;  // from 1; 0 for the whole file
  std::string message;
};

}  // namespace qz
