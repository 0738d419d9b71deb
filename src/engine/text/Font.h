// Measures and draws single characters. Lengths are in design units.
#pragma once

#include <string_view>

#include "engine/render/Picture.h"

namespace engine {

struct Glyph {
  PictureRef picture;     // null when there is nothing to draw
  Rect box;               // relative to the pen, which is on the baseline
  bool coloured = false;  // a picture in its own colours, which text colours do not tint
};

// How far a line reaches above and below its baseline.
struct LineMetrics {
  double ascent = 0;
  double descent = 0;
};

class Font {
 public:
  virtual ~Font() = default;

  virtual LineMetrics GetLineMetrics(double size) const = 0;
  // How far the character moves the pen. One that the font lacks is reported.
  virtual double GetAdvance(char32_t character, double size) = 0;
  // With an outline width: the outline alone, to be drawn beneath the plain glyph.
  virtual Glyph GetGlyph(char32_t character, double size, double outline) = 0;

 protected:
  static void ReportMissing(char32_t character, std::string_view font);
};

}  // namespace engine
