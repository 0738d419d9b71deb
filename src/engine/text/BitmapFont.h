// A font whose glyphs are baked pictures. It has one size and no separate outline.
#pragma once

#include <map>
#include <string>

#include "engine/text/Font.h"

namespace engine {

class PictureCache;

class BitmapFont final : public Font {
 public:
  BitmapFont(std::string name, std::string_view description, PictureCache& pictures);

  LineMetrics GetLineMetrics(double size) const override;
  double GetAdvance(char32_t character, double size) override;
  Glyph GetGlyph(char32_t character, double size, double outline) override;

 private:
  struct Entry {
    double advance;
    double offset;
    std::string picture;
  };

  std::string name_;
  PictureCache& pictures_;
  double lineHeight_ = 0;
  std::map<char32_t, Entry> entries_;
};

}  // namespace engine
