/*
 * Turns a font description into one picture for each glyph and a table that tells how to set them.
 * Metrics measures the glyphs at once, while Pictures only wraps DrawGlyph in a function to be
 * called later. Both rely on the same names, overhang and line height, so a change to one of these
 * helpers moves the table and the pictures together.
 */
#include "bake/font/BitmapFont.h"

#include <cairo.h>
#include <fmt/format.h>
#include <glib.h>

#include "bake/core/Cache.h"
#include "bake/image/Canvas.h"

namespace bake {
namespace {

// Proportions of the typeface, in ems.
constexpr double kAscent = 0.96;
constexpr double kDescent = 0.24;
constexpr double kCapHeight = 0.76;

// The array has room for the longest sequence GLib writes, which is 6 bytes. GLib adds no
// terminator, so the returned length sets the string's end.
std::string ToUtf8(char32_t glyph) {
  std::array<char, 6> bytes{};
  return {bytes.data(), static_cast<std::size_t>(g_unichar_to_utf8(glyph, bytes.data()))};
}

// The outline counts above and below, the shadow only below: size 24, outline 2 and shadow 1 give
// 28.8 + 4 + 1, rounded up to 34.
double LineHeight(const BitmapFont& font) {
  return std::ceil(font.size * (kAscent + kDescent) + 2 * font.outlineWidth + font.shadow);
}

// How far a glyph's picture begins left of the pen: room for the outline and the slant.
double Overhang(const BitmapFont& font) { return std::ceil(font.size / 2 + font.outlineWidth); }

std::string PictureName(const BitmapFont& font, char32_t glyph) {
  return fmt::format("{}/{}.png", font.name, static_cast<unsigned>(glyph));
}

void TraceGlyph(cairo_t* cairo, const BitmapFont& font, char32_t glyph, double baseline) {
  const double lean = std::tan(font.slant * std::numbers::pi / 180);
  // Slanting moves the top of a capital right by lean times its height; going back by half of that
  // keeps it centred. Half the outline is added because Metrics widens each advance by one
  // outline.
  const double x = Overhang(font) + font.outlineWidth / 2 - lean * font.size * kCapHeight / 2;
  // Cairo's y grows downwards, so the negative term moves what is above the baseline to the right.
  const cairo_matrix_t slanted{1, 0, -lean, 1, x, baseline};
  cairo_save(cairo);
  cairo_transform(cairo, &slanted);
  cairo_new_path(cairo);
  cairo_move_to(cairo, 0, 0);
  cairo_text_path(cairo, ToUtf8(glyph).c_str());
  // Restoring drops the slant but keeps the path, so the outline is stroked with a round pen, not
  // a slanted one.
  cairo_restore(cairo);
}

void SetGradient(cairo_t* cairo, const std::vector<Color>& colors, double top, double bottom) {
  cairo_pattern_t* const gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  // At least 1, so that a single color does not divide by zero. Three colors stand at 0, 0.5 and
  // 1.
  const double gaps = std::max(1.0, static_cast<double>(colors.size()) - 1);
  for (int stop = 0; const auto& [red, green, blue] : colors) {
    cairo_pattern_add_color_stop_rgb(gradient, stop++ / gaps, red, green, blue);
  }
  cairo_set_source(cairo, gradient);
  // The context holds its own reference to the gradient; this gives up ours.
  cairo_pattern_destroy(gradient);
}

DrawnPicture DrawGlyph(const BitmapFont& font, char32_t glyph) {
  const Box box{0, 0, font.size + 2 * Overhang(font), LineHeight(font)};
  const double baseline = font.outlineWidth + font.size * kAscent;
  Raster raster = Raster::Covering(box, kFullScale);
  Canvas canvas(raster);
  canvas.SetFontSize(font.size);
  cairo_t* const cairo = canvas.cairo();

  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  // A stroke is centred on the path, and the fill then covers its inner half, which leaves one
  // outline width visible.
  cairo_set_line_width(cairo, 2 * font.outlineWidth);
  cairo_set_source_rgb(cairo, font.outline.red, font.outline.green, font.outline.blue);
  // The shadow is the whole outlined shape in the outline's color, moved down, and must be drawn
  // before the glyph that covers it.
  if (font.shadow > 0) {
    TraceGlyph(cairo, font, glyph, baseline + font.shadow);
    cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
  }
  TraceGlyph(cairo, font, glyph, baseline);
  // Keeps the path, which the fill below still needs.
  cairo_stroke_preserve(cairo);
  // The gradient spans the height of a capital. Cairo continues the end colors beyond it, so
  // descenders get the last one.
  SetGradient(cairo, font.fill, baseline - font.size * kCapHeight, baseline);
  cairo_fill(cairo);
  // The box depends on the font alone, so one offset in Metrics suits all its glyphs, however
  // small their ink.
  return {raster.Trimmed(), box};
}

}  // namespace

std::string BitmapFont::Metrics() const {
  // Nothing is drawn here; the canvas only measures, so one texel will do.
  Raster scratch{Image(1, 1)};
  Canvas ruler(scratch);
  ruler.SetFontSize(size);
  std::string text = fmt::format("font\t{:g}\n", LineHeight(*this));
  for (const char32_t glyph : glyphs) {
    text += fmt::format("glyph\t{}\t{:g}\t{:g}\t{}\n", static_cast<unsigned>(glyph),
                        ruler.Advance(ToUtf8(glyph)) + outlineWidth + spacing, -Overhang(*this),
                        PictureName(*this, glyph));
  }
  return text;
}

std::vector<Picture> BitmapFont::Pictures() const {
  std::vector<Picture> pictures;
  for (const char32_t glyph : glyphs) {
    // The glyph is part of the digest, since the font's key is the same for all of them. The
    // function holds a copy of the font and so can outlive this one.
    pictures.push_back({.name = PictureName(*this, glyph),
                        .atlas = name,
                        .place = place,
                        .key = Digest(key + ToUtf8(glyph)),
                        .draw = [font = *this, glyph] { return DrawGlyph(font, glyph); }});
  }
  return pictures;
}

}  // namespace bake
