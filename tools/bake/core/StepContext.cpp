/*
 * Maps resource names to files under the output folder and refuses a name the second time. Only
 * the claim holds the lock, so threads can write different files at once.
 */
#include "bake/core/StepContext.h"

#include <stdexcept>

namespace bake {

void StepContext::Write(const std::string& resource, std::string_view bytes) {
  WriteFile(Claim(resource), bytes);
}

void StepContext::WriteFromCache(const std::string& resource, const std::string& key) {
  LinkOrCopyFile(cache_.FileOf(key), Claim(resource));
}

fs::path StepContext::Claim(const std::string& resource) {
  const std::scoped_lock lock(mutex_);
  if (!written_.insert(resource).second) throw std::invalid_argument(resource + " is made twice");
  return output_ / resource;
}

}  // namespace bake
