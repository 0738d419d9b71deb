/*
 * Finds resource names in a list of folders and reads the files whole. PathOf makes the choice of
 * folder for both Exists and Read, so they agree on which file a name means.
 */
#include "engine/files/Package.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool IsFile(const std::filesystem::path& path) {
  // With an error code, a failed lookup counts as no file and does not throw.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  if (!IsFile(file)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

Package::Package(std::filesystem::path folder) : folders_{std::move(folder)} {}

std::filesystem::path Package::DefaultFolder() {
  std::error_code error;
  // From /game/bin/run this goes up to /game and gives /game/res.
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "res";
}

void Package::AddOverlay(std::filesystem::path folder) { folders_.push_back(std::move(folder)); }

std::filesystem::path Package::PathOf(std::string_view name) const {
  // Goes backwards so that the overlay added last wins, and stops before index 0, the packaged
  // folder, which is the fallback without a check.
  for (std::size_t i = folders_.size() - 1; i > 0; --i) {
    if (auto path = folders_[i] / name; IsFile(path)) return path;
  }
  return folders_.front() / name;
}

bool Package::Exists(std::string_view name) const { return IsFile(PathOf(name)); }

std::optional<std::string> Package::Read(std::string_view name) const {
  return ReadWholeFile(PathOf(name));
}

}  // namespace engine
