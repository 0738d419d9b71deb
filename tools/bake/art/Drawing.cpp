#include "bake/art/Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "bake/core/BakeError.h"
#include "bake/image/Canvas.h"

namespace bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The renderer's measure leaves out what filters add.
constexpr double kBlurShare = 0.25;
constexpr double kBlurMargin = 8;
constexpr double kStrokeMargin = 3;
constexpr Box kMeasuredPlane{-2048, -2048, 4096, 4096};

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
  rsvg_handle_render_document(Open(markup, view).get(), Canvas(target).cairo(), &viewport, &error);
  ThrowIf(error);
  return std::move(target.image);
}

}  // namespace

Box Drawing::Reach() const {
  if (area) return *area;
  const RsvgRectangle viewport{kMeasuredPlane.left, kMeasuredPlane.top, kMeasuredPlane.width,
                               kMeasuredPlane.height};
  RsvgRectangle ink{}, outline{};
  Blaming(place, [&] {
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Open(markup, kMeasuredPlane).get(), nullptr, &viewport, &ink,
                                       &outline, &error);
    ThrowIf(error);
  });
  const bool mayBlur = markup.find("<filter") != std::string::npos;
  const double blur = kBlurMargin + kBlurShare * std::max(ink.width, ink.height);
  return Box{ink.x, ink.y, ink.width, ink.height}.Grown(mayBlur ? blur : kStrokeMargin);
}

Raster Drawing::Render(double scale, const Cache& cache) const {
  return Blaming(place, [&] {
    Raster raster = Raster::Covering(Reach(), scale);
    const Box view = area.value_or(raster.Area());
    const std::string key = Digest(fmt::format("drawing {} {}", scale, markup));
    const fs::path png = cache.Ensure(key, [&] {
      return Paint(markup, view, raster.image.width(), raster.image.height()).ToPng();
    });
    raster.image = Image::FromPng(ReadFile(png));
    return area ? raster : raster.Trimmed();
  });
}

}  // namespace bake
