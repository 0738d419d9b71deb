// A font of colour pictures drawn at one fixed size, such as emoji, scaled to the size asked for.
// It stands in for the characters that a text font lacks; its glyphs keep their own colours.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/text/Font.h"

namespace engine {

class GlyphAtlas;

class ColourFont final : public Font {
 public:
  // A file that cannot be opened is reported, and gives a font that provides nothing.
  ColourFont(const std::filesystem::path& file, int faceIndex, GlyphAtlas& atlas);
  ~ColourFont() override;

  bool Provides(char32_t character);

  LineMetrics GetLineMetrics(double size) const override;
  double GetAdvance(char32_t character, double size) override;
  // A picture has no outline: with one asked for, it gives nothing.
  Glyph GetGlyph(char32_t character, double size, double outline) override;

 private:
  class Face;

  Glyph Rasterise(char32_t character, int pixels);

  GlyphAtlas& atlas_;
  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, bool> provided_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace engine
