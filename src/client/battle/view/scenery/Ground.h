// The ground of a map as textured patches: regions filled with a repeating picture, and strips
// along their outlines. A patch that a later region hides altogether is dropped.
#pragma once

#include <vector>

#include "client/battle/view/scenery/Outline.h"
#include "engine/render/Renderer.h"

namespace client {

class Ground {
 public:
  explicit Ground(Size size) : bounds_{{}, size} {}

  // The outlines run counter-clockwise.
  void Fill(const Outline& outline, const PictureRef& material);
  // Lays a strip along the outline, centred on it, with its top facing outwards.
  void Border(const Outline& outline, const PictureRef& strip);
  // Hangs a strip from those stretches of the outline that face the viewer.
  void HangWall(const Outline& outline, const PictureRef& strip);

  void Draw(Renderer& renderer, const Paint& paint) const;

 private:
  struct Patch {
    Rect bounds;
    PictureRef picture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  void FillCell(const Rect& cell, std::vector<Outline> pieces, const PictureRef& material);
  // The corners are the bottom and the top of one end, then the top and the bottom of the other.
  void AddStripStep(const PictureRef& strip, std::size_t step, const Outline& corners);

  Rect bounds_;
  std::vector<Patch> patches_;
};

}  // namespace client
