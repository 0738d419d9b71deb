/*
 * Puts a problem into one line of text, leaving out a line number of 0.
 */
#include "rules/tables/TableProblem.h"

#include <fmt/format.h>

namespace qz {

std::string TableProblem::Describe() const {
  if (line == 0) return fmt::format("Config/{}: {}", file, message);
  return fmt::format("Config/{}:{}: {}", file, line, message);
}

}  // namespace qz
