/*
 * Renders a drawing's markup through librsvg into a raster, and keeps both measured boxes and
 * finished PNGs in the cache. Render asks Reach for the box to cover, and Reach answers with the
 * symbol's area or else with the box that Measure finds by test paintings. Test paintings and
 * final ones alike go through Paint, which has Open wrap the markup in an svg root.
 */
#include "bake/art/Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "bake/core/BakeError.h"
#include "bake/image/Canvas.h"

namespace bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// A drawing is measured by painting it coarsely, since the renderer's own measure leaves out
// filters and misplaces translucent groups.
constexpr int kProbeSide = 384;
constexpr double kProbeScales[] = {0.5, 0.125};
constexpr double kProbeMarginTexels = 2;

void ThrowIf(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

Handle Open(const std::string& markup, const Box& view) {
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" font-family="{}" )"
      R"(font-weight="bold" preserveAspectRatio="none">{}</svg>)",
      view.left, view.top, view.width, view.height, kFontFamily, markup);
  GError* error = nullptr;
  Handle handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  ThrowIf(error);
  return handle;
}

Image Paint(const std::string& markup, const Box& view, int width, int height) {
  Raster target{Image(width, height)};
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  // The handle and the canvas are temporaries that end with this statement, before the image is
  // moved out of target.
  rsvg_handle_render_document(Open(markup, view).get(), Canvas(target).cairo(), &viewport, &error);
  ThrowIf(error);
  return std::move(target.image);
}

Box Measure(const std::string& markup) {
  Box reach;
  // The first probe shows 768 units a side (384 / 0.5), from -384 to 384. If its ink comes to that
  // edge, or it has none, the probe at 0.125 looks at 3072 units.
  for (const double scale : kProbeScales) {
    const double side = kProbeSide / scale;
    const Box plane{-side / 2, -side / 2, side, side};
    const Raster probe{
        Paint(markup, plane, kProbeSide, kProbeSide), {plane.left, plane.top}, scale};
    const Raster ink = probe.Trimmed();
    reach = ink.image.width() == 1 ? Box{} : ink.Area();
    const double farthest = std::max({-reach.left, -reach.top, reach.right(), reach.bottom()});
    // The margin is 2 texels of the probe: 4 units at scale 0.5, 16 at 0.125.
    reach = reach.Grown(kProbeMarginTexels / scale);
    if (farthest > 0 && farthest < side / 2) break;
  }
  return reach;
}

}  // namespace

Box Drawing::Reach(const Cache& cache) const {
  if (area) return *area;
  const fs::path file = cache.Ensure(Digest("reach " + markup), [&] {
    const Box box = Blaming(place, [&] { return Measure(markup); });
    return fmt::format("{} {} {} {}", box.left, box.top, box.width, box.height);
  });
  return Box::Parse(ReadFile(file));
}

Raster Drawing::Render(double scale, const Cache& cache) const {
  return Blaming(place, [&] {
    Raster raster = Raster::Covering(Reach(cache), scale);
    // A symbol's view stays its exact area and is stretched over the whole pixels, as Open turns
    // the aspect ratio off. Any other view is the raster's own box.
    const Box view = area.value_or(raster.Area());
    const std::string key = Digest(fmt::format("drawing {} {} {} {} {} {}", scale, view.left,
                                               view.top, view.width, view.height, markup));
    const fs::path png = cache.Ensure(key, [&] {
      return Paint(markup, view, raster.image.width(), raster.image.height()).ToPng();
    });
    raster.image = Image::FromPng(ReadFile(png));
    return area ? raster : raster.Trimmed();
  });
}

}  // namespace bake
