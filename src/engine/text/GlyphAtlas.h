// Packs rasterised glyphs of every size onto shared pages, so that text is drawn in few batches.
#pragma once

#include <memory>

#include "engine/render/Picture.h"

namespace engine {

class Bitmap;
class PatchTexture;

class GlyphAtlas {
 public:
  // The bitmap must be premultiplied and have a clear rim. The picture's size is in pixels. A page
  // is freed when it is full and none of its pictures is held.
  PictureRef Add(Bitmap bitmap);

  // Pixels a design unit at which glyphs are rasterised.
  int GetDensity() const { return density_; }
  void SetDensity(int density) { density_ = density; }
  // How many glyphs have been added in all.
  int GetGlyphCount() const { return glyphCount_; }

 private:
  void MakeRoom(int width, int height);

  std::shared_ptr<PatchTexture> page_;
  // Glyphs stand side by side on shelves.
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
  int shelfUsed_ = 0;
  int density_ = 2;
  int glyphCount_ = 0;
};

}  // namespace engine
