// What a step of the bake works with: the sources, the cache, and the way to write resources.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "bake/core/Cache.h"
#include "bake/core/Files.h"

namespace bake {

// Safe to use from several threads at once.
class StepContext {
 public:
  StepContext(fs::path content, fs::path output, Cache cache)
      : content_(std::move(content)), output_(std::move(output)), cache_(std::move(cache)) {}

  const fs::path& content() const { return content_; }
  const Cache& cache() const { return cache_; }

  // Resources are named as the game names them: "Config/item.csv". Each is written once.
  void Write(const std::string& resource, std::string_view bytes);
  void WriteFromCache(const std::string& resource, const std::string& key);

  const std::set<std::string>& written() const { return written_; }

 private:
  fs::path Claim(const std::string& resource);

  fs::path content_;
  fs::path output_;
  Cache cache_;
  std::mutex mutex_;
  std::set<std::string> written_;
};

}  // namespace bake
