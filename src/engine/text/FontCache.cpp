/*
 * Opens each font on its first request and keeps it under its name. The ending of the name chooses
 * between a baked bitmap font and a TrueType one, and the empty name means the default font.
 * TrueType fonts share one atlas and one colour fallback, both owned here. Fonts that cannot be
 * found are remembered as null and answered with the default.
 */
#include "engine/text/FontCache.h"

#include <algorithm>

#include "engine/core/Problems.h"
#include "engine/files/Package.h"
#include "engine/files/RecordReader.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultFaceFile = "Fonts/default.face";
constexpr std::string_view kFallbackFaceFile = "Fonts/emoji.face";
// Where Debian keeps Noto Sans CJK SC Bold: for a package that locates no font.
constexpr std::string_view kSystemFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSystemFontFace = 2;

// Glyphs are not aligned with pixels, so they are rasterised finer than the screen.
constexpr double kOversampling = 1.5;
constexpr int kLowestDensity = 2;
constexpr int kHighestDensity = 5;

}  // namespace

FontCache::FontCache(const Package& package, PictureCache& pictures)
    : package_(package), pictures_(pictures) {}

Font& FontCache::Get(std::string_view name) {
  auto entry = fonts_.find(name);
  // A null is stored too, so an absent font is looked for, and reported, only once.
  if (entry == fonts_.end()) entry = fonts_.emplace(name, Open(name)).first;
  // The second lookup cannot recurse further, because OpenDefault never gives null. Map entries do
  // not move, so a returned reference stays valid while the cache lives.
  return entry->second ? *entry->second : Get("");
}

void FontCache::SetScreenScale(double scale) {
  // A scale of 1.5 gives 2.25, rounded up to 3. A scale of 0.5 gives 1 and is raised to 2, and a
  // scale of 4 gives 6 and is lowered to 5.
  const auto density = static_cast<int>(std::ceil(scale * kOversampling));
  atlas_.SetDensity(std::clamp(density, kLowestDensity, kHighestDensity));
}

std::unique_ptr<Font> FontCache::Open(std::string_view name) {
  if (name.empty()) return OpenDefault();
  if (!name.ends_with(".fnt")) {
    // An absent TrueType font falls back silently, unlike a bitmap font below.
    if (!package_.Exists(name)) return nullptr;
    return std::make_unique<TrueTypeFont>(package_.PathOf(name), 0, atlas_, GetFallback());
  }
  if (const auto description = package_.Read(name)) {
    return std::make_unique<BitmapFont>(std::string(name), *description, pictures_);
  }
  ReportProblem(ProblemKind::MissingFont, name);
  return nullptr;
}

namespace {

// A baked record "face <file> <index>" locates an installed font.
std::optional<std::pair<std::filesystem::path, int>> Locate(const Package& package,
                                                            std::string_view recordFile) {
  const std::string locator = package.Read(recordFile).value_or("");
  if (RecordReader record(recordFile, locator); record.Next()) {
    // The file must be read before the index, as the reader hands out fields in turn. Whether both
    // were well formed is known only afterwards.
    const std::filesystem::path file = record.Text();
    const auto face = static_cast<int>(std::lround(record.Number()));
    if (record.IsSound()) return std::pair(file, face);
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<Font> FontCache::OpenDefault() {
  // A missing or malformed record leads to the system font.
  const auto [file, face] =
      Locate(package_, kDefaultFaceFile)
          .value_or(std::pair(std::filesystem::path(kSystemFont), kSystemFontFace));
  return std::make_unique<TrueTypeFont>(file, face, atlas_, GetFallback());
}

ColourFont* FontCache::GetFallback() {
  // An empty optional means not looked for yet; one that holds null means looked for and not
  // found, so the record is read only once.
  if (!fallback_) {
    const auto found = Locate(package_, kFallbackFaceFile);
    fallback_ = found ? std::make_unique<ColourFont>(found->first, found->second, atlas_) : nullptr;
  }
  return fallback_->get();
}

}  // namespace engine
