// Where tests find the project's files and leave their own.
#pragma once

#include <filesystem>

namespace test {

std::filesystem::path SourceFolder();    // the checkout
std::filesystem::path ProgramFolder();   // build/bin
std::filesystem::path ResourceFolder();  // build/res, the baked content
std::filesystem::path ShotFolder();      // build/shots, made on first use

// An empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace test
