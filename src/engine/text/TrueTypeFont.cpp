/*
 * Measures and draws characters from a font file through SDL_ttf. Advances are taken at one large
 * size and scaled down, while pictures are rasterised in whole pixels for the screen's density and
 * then scaled back to text units. SourceOf decides where a character comes from, and both
 * GetAdvance and GetGlyph follow it, so that width and picture agree. One Face serves all sizes
 * and outlines, so its font must be fetched with At for the setting needed.
 */
#include "engine/text/TrueTypeFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "engine/core/Problems.h"
#include "engine/render/Bitmap.h"
#include "engine/text/ColourFont.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Ink.h"

namespace engine {
namespace {

// A line is a quarter taller than the size, with the square of a Chinese character in its middle.
constexpr LineMetrics kUnitLine{1.005, 0.245};
// Advances come in whole pixels, so a large size keeps the rounding small: 512 here becomes 0.512,
// or 10.24 at size 20.
constexpr int kMeasuringSize = 1000;
// Larger text stretches glyphs of this size: at size 200 and density 2, 400 pixels become 256.
constexpr int kLargestRasterSize = 256;
// Beyond this many the cache starts afresh, which frees the pages that no label shows.
constexpr std::size_t kMostCachedGlyphs = 8000;

// What joins or varies the characters beside it, and has no picture of its own: the variation
// selectors and joiners within emoji, and the zero-width spaces.
bool IsInvisible(char32_t character) {
  return (character >= 0x200B && character <= 0x200D) || character == 0x2060 ||
         (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF ||
         (character >= 0xE0020 && character <= 0xE007F);
}

}  // namespace

// The open font file.
class TrueTypeFont::Face {
 public:
  Face(const std::filesystem::path& file, int index)
      : started_(TTF_Init() == 0), font_(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index)) {
    if (font_) TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  // The font has to be closed before the library is shut down.
  ~Face() {
    if (font_) TTF_CloseFont(font_);
    if (started_) TTF_Quit();
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  bool IsOpen() const { return font_ != nullptr; }

  // The font is shared and keeps these settings just until the next call. It may be null, so
  // callers test IsOpen first.
  TTF_Font* At(int size, int outline) {
    if (std::exchange(outline_, outline) != outline) TTF_SetFontOutline(font_, outline);
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    return font_;
  }

 private:
  // Declared before font_ and so initialised first: the library must be running when the font is
  // opened.
  bool started_;
  TTF_Font* font_;
  int size_ = kMeasuringSize;
  int outline_ = 0;
};

TrueTypeFont::TrueTypeFont(const std::filesystem::path& file, int faceIndex, GlyphAtlas& atlas,
                           ColourFont* fallback)
    : name_(file.filename()),
      atlas_(atlas),
      fallback_(fallback),
      face_(std::make_unique<Face>(file, faceIndex)) {
  if (!face_->IsOpen()) ReportProblem(ProblemKind::BrokenFile, file.string());
}

TrueTypeFont::~TrueTypeFont() = default;

LineMetrics TrueTypeFont::GetLineMetrics(double size) const {
  return {kUnitLine.ascent * size, kUnitLine.descent * size};
}

TrueTypeFont::Source TrueTypeFont::SourceOf(char32_t character) {
  // The answer is kept, so a missing character is reported once per font. With no open file it
  // stays Own, and then has no width and no picture.
  const auto [entry, isNew] = sources_.try_emplace(character, Source::Own);
  if (isNew && face_->IsOpen() && !TTF_GlyphIsProvided32(face_->At(kMeasuringSize, 0), character)) {
    if (fallback_ && fallback_->Provides(character)) {
      entry->second = Source::Fallback;
    } else if (IsInvisible(character)) {
      entry->second = Source::Invisible;
    } else {
      // A missing character is still measured and drawn through this font, like its own.
      entry->second = Source::Missing;
      ReportMissing(character, name_);
    }
  }
  return entry->second;
}

double TrueTypeFont::GetAdvance(char32_t character, double size) {
  const Source source = SourceOf(character);
  if (source == Source::Fallback) return fallback_->GetAdvance(character, size);
  if (source == Source::Invisible) return 0;
  const auto [entry, isNew] = advances_.try_emplace(character, 0.0);
  if (isNew && face_->IsOpen()) {
    int advance = 0;
    TTF_GlyphMetrics32(face_->At(kMeasuringSize, 0), character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    entry->second = static_cast<double>(advance) / kMeasuringSize;
  }
  return entry->second * size;
}

Glyph TrueTypeFont::GetGlyph(char32_t character, double size, double outline) {
  if (!face_->IsOpen() || size <= 0) return {};
  const Source source = SourceOf(character);
  if (source == Source::Fallback) return fallback_->GetGlyph(character, size, outline);
  if (source == Source::Invisible) return {};
  const double pixels = std::clamp<double>(std::round(size * atlas_.GetDensity()), 1,  //
                                           kLargestRasterSize);
  const double unit = size / pixels;
  // At size 24 and density 2 there are 48 pixels of 0.5 units, so an outline of 2 takes 4 pixels.
  // A thin outline gets at least one pixel instead of rounding to none.
  const double outlinePixels =
      outline > 0 ? std::clamp(std::round(outline / unit), 1.0, pixels) : 0;
  Glyph glyph = GetRasterised(character, static_cast<int>(pixels), static_cast<int>(outlinePixels));
  glyph.box = {glyph.box.origin * unit, glyph.box.size * unit};
  return glyph;
}

Glyph TrueTypeFont::GetRasterised(char32_t character, int size, int outline) {
  const std::tuple key(character, size, outline);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  if (glyphs_.size() >= kMostCachedGlyphs) glyphs_.clear();
  Glyph glyph = Rasterise(character, size, outline);
  // Stored after Rasterise returns, because for an outlined glyph that call comes back here and
  // may fill or clear the cache itself. Glyphs without ink are stored too, and so not tried again.
  glyphs_.emplace(key, glyph);
  return glyph;
}

Glyph TrueTypeFont::Rasterise(char32_t character, int size, int outline) {
  constexpr SDL_Color kInk{kOpaque, kOpaque, kOpaque, kOpaque};
  TTF_Font* font = face_->At(size, outline);
  const auto line = Bitmap::FromSurface(TTF_RenderGlyph32_Blended(font, character, kInk));
  auto ink = line ? CutOutInk(*line) : std::nullopt;
  if (!ink) return {};

  // Read before the bitmap is moved into the atlas below.
  const Size extent{ink->bitmap.GetWidth(), ink->bitmap.GetHeight()};
  Vec2 origin;
  if (outline > 0) {
    // An outline reaches equally far to all sides of its glyph.
    origin = GetRasterised(character, size, 0).box.Center() - extent.Center();
  } else {
    // The rendered line starts at the pen and the ascent, unless the glyph reaches beyond them.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Image rows count down and the origin counts up from the baseline: with an ascent of 40, ink
    // that starts 12 rows down and is 30 high ends at -2, just below the baseline.
    origin = {std::min(0, left) + ink->left,
              std::max(TTF_FontAscent(font), top) - ink->top - extent.height};
  }
  return {atlas_.Add(std::move(ink->bitmap)), {origin, extent}};
}

}  // namespace engine
