// A content folder, an output folder and a cache of a test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bake/Baker.h"
#include "support/Folders.h"

namespace test {

class Workshop {
 public:
  // Copies a folder of tests/bake/sample/ into the content.
  void AddSample(const std::string& folder) const;
  void Write(const std::string& source, const std::string& text) const;
  void WriteSvg(const std::string& source, const std::string& elements) const;

  bake::BakeReport Bake() const;
  // Bakes, which must succeed, and gives the folder of resources.
  std::filesystem::path Baked() const;

  std::filesystem::path content() const { return folder_.path() / "content"; }
  std::filesystem::path output() const { return folder_.path() / "res"; }
  std::filesystem::path cache() const { return folder_.path() / "cache"; }

 private:
  TempFolder folder_;
};

}  // namespace test
