/*
 * Builds the test paths from two compile-time folders, and ties a unique temporary folder to an
 * object's lifetime.
 */
#include "support/Folders.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test {

namespace fs = std::filesystem;

fs::path SourceFolder() { return TC_SOURCE_DIR; }
fs::path ProgramFolder() { return fs::path(TC_BINARY_DIR) / "bin"; }
fs::path ResourceFolder() { return fs::path(TC_BINARY_DIR) / "res"; }

fs::path ShotFolder() {
  fs::path folder = fs::path(TC_BINARY_DIR) / "shots";
  fs::create_directories(folder);
  return folder;
}

TempFolder::TempFolder() {
  // mkdtemp overwrites the six X's in place, so name holds the real folder afterwards.
  std::string name = fs::temp_directory_path() / "twincrowns-test-XXXXXX";
  if (!mkdtemp(name.data())) {
    std::perror(name.c_str());
    std::abort();
  }
  path_ = name;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without throwing a filesystem error out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace test
