/*
 * Writes the bytes to a draft beside the target, flushes them to the disk and only then renames
 * the draft over the target, so a failure before the rename leaves the old file as it was.
 */
#include "engine/storage/AtomicWrite.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // Flushing comes before the rename; otherwise the new name could reach the disk ahead of its
  // content.
  return fdatasync(descriptor) == 0;
}

}  // namespace

bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // The draft shares the target's folder because a rename cannot cross file systems.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;

  const bool written = WriteAll(descriptor, bytes);
  if (close(descriptor) == 0 && written) {
    std::filesystem::rename(draft, file, error);
    if (!error) return true;
  }
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace engine
