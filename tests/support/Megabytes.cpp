/*
 * Reads a process's status word by word up to the label, then turns its kilobytes into megabytes:
 * 2048 gives 2.
 */
#include "support/Megabytes.h"

#include <fstream>

namespace test {

double StatusMegabytes(std::string_view field, const std::string& process) {
  std::ifstream status("/proc/" + process + "/status");
  const std::string label = std::string(field) + ":";
  for (std::string word; status >> word;) {
    if (word != label) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
  }
  return 0;
}

}  // namespace test
