/*
 * Draws into the pixels of a Raster through a cairo context, without copying them, so the raster
 * must stay in place while the canvas is used. The constructor sets a transform from design pixels
 * to texels, and the later calls build on it. SetFontSize has to come before Advance and Write,
 * because it also chooses the face and the hinting.
 */
#include "bake/image/Canvas.h"

#include <cairo.h>

namespace bake {
namespace {

// Cairo refuses a matrix that squashes the plane flat.
constexpr double kLeastDeterminant = 1e-5;

// The image needs at least one pixel, since its address is taken. The const is cast away because
// cairo asks for a mutable pointer; Draw uses such a surface only as a source.
cairo_surface_t* SurfaceOver(const Image& image) {
  auto* const bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(&image.At(0, 0)));
  return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width(),
                                             image.height(),
                                             image.width() * static_cast<int>(sizeof(Pixel)));
}

cairo_operator_t OperatorOf(Blend blend) {
  // DEST_IN keeps what is already drawn in proportion to the source's alpha, so a mask also clears
  // everything outside itself.
  if (blend == Blend::Mask) return CAIRO_OPERATOR_DEST_IN;
  return blend == Blend::Add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER;
}

}  // namespace

Canvas::Canvas(Raster& target) {
  cairo_surface_t* const surface = SurfaceOver(target.image);
  cairo_ = cairo_create(surface);
  // The context holds its own reference to the surface.
  cairo_surface_destroy(surface);
  // Cairo applies the later call first: with scale 2 and corner x 10, x 13 lands on texel (13 -
  // 10) * 2 = 6.
  cairo_scale(cairo_, target.scale, target.scale);
  cairo_translate(cairo_, -target.corner.x, -target.corner.y);
}

Canvas::~Canvas() { cairo_destroy(cairo_); }

void Canvas::Fill(const Box& box, const Color& color) {
  cairo_set_source_rgb(cairo_, color.red, color.green, color.blue);
  cairo_rectangle(cairo_, box.left, box.top, box.width, box.height);
  cairo_fill(cairo_);
}

void Canvas::Draw(const Raster& raster, const Affine& placement, double opacity, Blend blend) {
  // A refused matrix would leave the context in an error state that stops all later drawing.
  if (std::abs(placement.Determinant()) < kLeastDeterminant) return;
  // Read from right to left: texels to design pixels, then to the raster's corner, then to the
  // canvas's plane.
  const Affine m = placement * Affine::Move(raster.corner.x, raster.corner.y) *
                   Affine::Scale(1 / raster.scale, 1 / raster.scale);
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_surface_t* const surface = SurfaceOver(raster.image);
  cairo_save(cairo_);
  cairo_transform(cairo_, &matrix);
  cairo_set_operator(cairo_, OperatorOf(blend));
  // Has to follow the transform, as cairo fixes a source to the matrix in force when it is set.
  cairo_set_source_surface(cairo_, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cairo_, opacity);
  cairo_restore(cairo_);
  cairo_surface_destroy(surface);
}

void Canvas::SetFontSize(double size) {
  cairo_font_options_t* const options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cairo_, options);
  cairo_font_options_destroy(options);
  cairo_select_font_face(cairo_, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo_, size);
}

double Canvas::Advance(const std::string& text) const {
  cairo_text_extents_t extents{};
  cairo_text_extents(cairo_, text.c_str(), &extents);
  return extents.x_advance;
}

void Canvas::Write(const std::string& text, Point baseline, const Color& color) {
  cairo_set_source_rgb(cairo_, color.red, color.green, color.blue);
  cairo_move_to(cairo_, baseline.x, baseline.y);
  cairo_show_text(cairo_, text.c_str());
}

}  // namespace bake
