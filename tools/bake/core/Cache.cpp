#include "bake/core/Cache.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <cstdlib>

namespace bake {
namespace {

// Raise this whenever the baker would make something else of the same source.
constexpr std::string_view kGeneration = "2";

}  // namespace

std::string Digest(std::string_view bytes) {
  // Starting the library picks the fastest code for this processor.
  [[maybe_unused]] static const int started = sodium_init();
  std::array<unsigned char, crypto_generichash_BYTES_MIN> digest{};
  crypto_generichash(digest.data(), digest.size(),
                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr,
                     0);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

Cache::Cache(const fs::path& folder) : folder_(folder / kGeneration) {}

fs::path Cache::DefaultFolder() {
  const char* const cacheHome = std::getenv("XDG_CACHE_HOME");
  const char* const home = std::getenv("HOME");
  if (cacheHome && *cacheHome) return fs::path(cacheHome) / "twincrowns/bake";
  if (home && *home) return fs::path(home) / ".cache/twincrowns/bake";
  return "build/bake-cache";
}

fs::path Cache::FileOf(const std::string& key) const { return folder_ / key.substr(0, 2) / key; }

fs::path Cache::Ensure(const std::string& key, const std::function<std::string()>& make) const {
  if (!Has(key)) WriteFile(FileOf(key), make());
  return FileOf(key);
}

}  // namespace bake
