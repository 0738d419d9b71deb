// Contact sheets of the content, drawn straight from its sources.
#pragma once

#include <string>
#include <vector>

#include "bake/art/ArtLibrary.h"
#include "bake/core/Cache.h"
#include "bake/rig/RigProducts.h"
#include "bake/sheet/ContactSheet.h"

namespace bake {

// Each sheet shows what has a name that starts with one of the comma-separated `prefixes`, with or
// without its folder, and gives the files it wrote. Failures throw BakeError.
class Previews {
 public:
  Previews(const fs::path& content, const fs::path& cache, SheetOptions options);

  std::vector<fs::path> Pictures(const std::string& prefixes) const;
  // Each rig once, at rest.
  std::vector<fs::path> LineUp(const std::string& prefixes) const;
  // A row of moments for each clip of each rig. "knight:run,dead" shows only such clips.
  std::vector<fs::path> Strips(const std::string& prefixes) const;
  // The shape, length and peak of each sound.
  std::vector<fs::path> Waves(const std::string& prefixes) const;

 private:
  std::vector<SharedPuppet> Puppets(const std::string& prefixes) const;

  fs::path content_;
  Cache cache_;
  SheetOptions options_;
  ArtLibrary library_;
};

}  // namespace bake
