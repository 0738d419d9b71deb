/*
 * Reads, lists and replaces files. Both writers fill a draft in the target's folder and then
 * rename it over the target, which is a single step because the two share a file system. The
 * draft's leading dot hides it from ListFiles, should an interrupted run leave it behind.
 */
#include "bake/core/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "bake/core/BakeError.h"

namespace bake {
namespace {

// A name beside `file` that no other thread or process uses.
fs::path PrepareDraft(const fs::path& file) {
  static std::atomic<int> drafts = 0;
  fs::create_directories(file.parent_path());
  return file.parent_path() / fmt::format(".draft-{}-{}", getpid(), drafts++);
}

}  // namespace

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file, "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  const fs::path draft = PrepareDraft(file);
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  // Closing flushes the buffer, so a full disk shows in the test below, before the old file is
  // replaced.
  out.close();
  if (!out) {
    fs::remove(draft);
    throw BakeError(file, "cannot be written");
  }
  fs::rename(draft, file);
}

void LinkOrCopyFile(const fs::path& from, const fs::path& file) {
  std::error_code error;
  // Renaming one hard link over another of the same file does nothing on POSIX, and the draft
  // would stay behind.
  if (fs::equivalent(from, file, error)) return;
  const fs::path draft = PrepareDraft(file);
  fs::create_hard_link(from, draft, error);
  // Hard links cannot cross file systems, so a copy takes over there.
  if (error) fs::copy_file(from, draft);
  fs::rename(draft, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
    if (extension.empty() || file.extension() == extension) files.push_back(file);
  }
  // Directories are listed in no particular order; sorting makes runs repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace bake
