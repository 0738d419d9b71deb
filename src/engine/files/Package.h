// The game's packaged files, found by resource name ("Config/strings.csv").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The whole of any file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

class Package {
 public:
  explicit Package(std::filesystem::path folder);
  // The "res" folder beside the running program's "bin".
  static std::filesystem::path DefaultFolder();

  // Files in this folder take the place of packaged files of the same name.
  void AddOverlay(std::filesystem::path folder);

  // Where the file is, or would be. An absolute name stands for itself.
  std::filesystem::path PathOf(std::string_view name) const;
  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;

 private:
  std::vector<std::filesystem::path> folders_;  // the packaged one first
};

}  // namespace engine
