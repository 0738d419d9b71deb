// Results kept under a digest of all they were made from, shared by every checkout of a user.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/core/Files.h"

namespace bake {

// A short name for these bytes, in hexadecimal.
std::string Digest(std::string_view bytes);

// Safe to use from several threads and processes at once. The folder may be deleted at any time
// between bakes.
class Cache {
 public:
  explicit Cache(const fs::path& folder);

  // "twincrowns/bake" under the user's cache folder.
  static fs::path DefaultFolder();

  fs::path FileOf(const std::string& key) const;
  bool Has(const std::string& key) const { return fs::exists(FileOf(key)); }

  // The file kept under `key`, which `make` fills when it is not there yet.
  fs::path Ensure(const std::string& key, const std::function<std::string()>& make) const;

 private:
  fs::path folder_;
};

}  // namespace bake
