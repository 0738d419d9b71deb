// A scalable font. Its measures do not depend on the screen, so text wraps alike everywhere.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/text/Font.h"

namespace engine {

class ColourFont;
class GlyphAtlas;

class TrueTypeFont final : public Font {
 public:
  // A file that cannot be opened is reported, and gives a font that draws nothing. The fallback
  // draws what this font lacks.
  TrueTypeFont(const std::filesystem::path& file, int faceIndex, GlyphAtlas& atlas,
               ColourFont* fallback = nullptr);
  ~TrueTypeFont() override;

  LineMetrics GetLineMetrics(double size) const override;
  double GetAdvance(char32_t character, double size) override;
  Glyph GetGlyph(char32_t character, double size, double outline) override;

 private:
  class Face;
  // Where a character's glyph comes from.
  enum class Source { Own, Fallback, Invisible, Missing };

  Source SourceOf(char32_t character);

  // These measure in pixels.
  Glyph GetRasterised(char32_t character, int size, int outline);
  Glyph Rasterise(char32_t character, int size, int outline);

  std::string name_;
  GlyphAtlas& atlas_;
  ColourFont* fallback_;
  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, Source> sources_;
  std::unordered_map<char32_t, double> advances_;  // at size 1
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

}  // namespace engine
