/*
 * Draws glyphs with SDL_ttf at the font's fixed size, shrinks them to the pixels needed and packs
 * them into the shared atlas. Finished glyphs are cached by character and pixel size, with boxes
 * in pixels, and GetGlyph converts a copy to design units. Provides guards the methods that take a
 * character: it is false for a font that failed to open, so the face is never used without one.
 */
#include "engine/text/ColourFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Problems.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Ink.h"

namespace engine {
namespace {

// A picture is as wide as this many text sizes, a little more than a Chinese character.
constexpr double kWidth = 1.1;
constexpr int kLargestRasterSize = 256;
constexpr std::size_t kMostCachedGlyphs = 2000;

}  // namespace

// The open font file at its one size.
class ColourFont::Face {
 public:
  // SDL_ttf must be started before the font is opened, so started_ has to be declared first. For a
  // font of fixed bitmaps the point size is an index into its sizes, so 0 takes the first.
  Face(const std::filesystem::path& file, int index)
      : started_(TTF_Init() == 0), font_(TTF_OpenFontIndex(file.c_str(), 0, index)) {}
  ~Face() {
    // The font must be closed while the library is still running.
    if (font_) TTF_CloseFont(font_);
    if (started_) TTF_Quit();
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  TTF_Font* Get() const { return font_; }
  // The width of a picture, in the font's pixels; they all share it.
  int GetCell() const {
    int advance = 0;
    TTF_GlyphMetrics32(font_, U'\U0001F600', nullptr, nullptr, nullptr, nullptr, &advance);
    // The advance stays 0 when the font lacks this character; at least 1 keeps the divisions by
    // the cell valid.
    return std::max(advance, 1);
  }

 private:
  bool started_;
  TTF_Font* font_;
};

ColourFont::ColourFont(const std::filesystem::path& file, int faceIndex, GlyphAtlas& atlas)
    : atlas_(atlas), face_(std::make_unique<Face>(file, faceIndex)) {
  if (!face_->Get()) ReportProblem(ProblemKind::BrokenFile, file.string());
}

ColourFont::~ColourFont() = default;

bool ColourFont::Provides(char32_t character) {
  // The answer is remembered for each character, and a new entry starts as false.
  const auto [entry, isNew] = provided_.try_emplace(character, false);
  if (isNew && face_->Get()) entry->second = TTF_GlyphIsProvided32(face_->Get(), character) != 0;
  return entry->second;
}

LineMetrics ColourFont::GetLineMetrics(double size) const {
  if (!face_->Get()) return {};
  const double unit = kWidth * size / face_->GetCell();
  // SDL_ttf gives the descent as a negative number, while LineMetrics wants a length.
  return {TTF_FontAscent(face_->Get()) * unit, -TTF_FontDescent(face_->Get()) * unit};
}

double ColourFont::GetAdvance(char32_t character, double size) {
  if (!Provides(character)) return 0;
  int advance = 0;
  TTF_GlyphMetrics32(face_->Get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
  // A glyph as wide as the cell moves the pen by 22 at size 20.
  return kWidth * size * advance / face_->GetCell();
}

Glyph ColourFont::GetGlyph(char32_t character, double size, double outline) {
  if (outline > 0 || size <= 0 || !Provides(character)) return {};
  // Size 20 at density 2 is drawn with 40 pixels. Size 200 would need 400 and is held at 256.
  const double pixels = std::clamp<double>(std::round(size * atlas_.GetDensity()), 1,  //
                                           kLargestRasterSize);
  const std::pair key(character, static_cast<int>(pixels));
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) {
    // The whole cache is dropped at the limit. Pictures still held elsewhere live on, as they are
    // shared.
    if (glyphs_.size() >= kMostCachedGlyphs) glyphs_.clear();
    // An empty result is cached as well, so a glyph that cannot be drawn is not tried again each
    // time.
    found = glyphs_.emplace(key, Rasterise(character, key.second)).first;
  }
  Glyph glyph = found->second;
  // Dividing by the pixels really used, not by the density, makes up for rounding and the limit:
  // 200 / 256 stretches the smaller picture back to full size.
  const double unit = size / pixels;
  glyph.box = {glyph.box.origin * unit, glyph.box.size * unit};
  return glyph;
}

// Drawn at the font's size, then shrunk to the pixels asked for.
Glyph ColourFont::Rasterise(char32_t character, int pixels) {
  constexpr SDL_Color kInk{kOpaque, kOpaque, kOpaque, kOpaque};
  TTF_Font* font = face_->Get();
  const auto drawn = Bitmap::FromSurface(TTF_RenderGlyph32_Blended(font, character, kInk));
  if (!drawn) return {};
  // With a cell of 136 and 40 pixels asked for, a drawing 136 wide becomes 44 wide.
  const double scale = kWidth * pixels / face_->GetCell();
  const Bitmap shrunk = drawn->Shrunk(static_cast<int>(std::lround(drawn->GetWidth() * scale)),
                                      static_cast<int>(std::lround(drawn->GetHeight() * scale)));
  auto ink = CutOutInk(shrunk);
  if (!ink) return {};
  const Size extent{ink->bitmap.GetWidth(), ink->bitmap.GetHeight()};
  const double ascent = TTF_FontAscent(font) * scale;
  // The bitmap counts rows downwards from the ascent, while the box has its origin at the lower
  // edge, measured upwards from the baseline. An ascent of 40, a top of 3 and a height of 38 put
  // it at -1.
  const Vec2 origin{static_cast<double>(ink->left), ascent - ink->top - extent.height};
  return {atlas_.Add(std::move(ink->bitmap)), {origin, extent}, true};
}

}  // namespace engine
