// Draws on a raster with cairo, in the design pixels of the raster's plane.
#pragma once

#include <string>

#include "bake/image/Image.h"

// Cairo's own name for its context, declared here so that users of the canvas need not see cairo.
using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier)

namespace bake {

// The family of all text, which is set in bold.
inline constexpr const char* kFontFamily = "Noto Sans CJK SC";

enum class Blend { Over, Add, Mask };

class Canvas {
 public:
  explicit Canvas(Raster& target);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cairo() const { return cairo_; }

  void Fill(const Box& box, const Color& color);
  // `placement` takes the plane of `raster` to the canvas's.
  void Draw(const Raster& raster, const Affine& placement, double opacity = 1,
            Blend blend = Blend::Over);

  void SetFontSize(double size);
  double Advance(const std::string& text) const;
  void Write(const std::string& text, Point baseline, const Color& color);

 private:
  cairo_t* cairo_;
};

}  // namespace bake
