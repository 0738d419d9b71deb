// Opens fonts by resource name and keeps them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/ColourFont.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

class Package;
class PictureCache;

class FontCache {
 public:
  FontCache(const Package& package, PictureCache& pictures);

  // The default font stands in for one that is absent; an absent bitmap font is reported.
  Font& Get(std::string_view name);

  // Tells how many pixels a design unit covers, so that text stays sharp.
  void SetScreenScale(double scale);
  const GlyphAtlas& GetAtlas() const { return atlas_; }

 private:
  std::unique_ptr<Font> Open(std::string_view name);
  std::unique_ptr<Font> OpenDefault();
  // The colour pictures that every text font falls back on; null when none is installed.
  ColourFont* GetFallback();

  const Package& package_;
  PictureCache& pictures_;
  GlyphAtlas atlas_;
  std::optional<std::unique_ptr<ColourFont>> fallback_;              // once looked for
  std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;  // null for an absent one
};

}  // namespace engine
