/*
 * Fills pages from left to right in shelves, each as high as its tallest glyph. Only the newest
 * page is kept here; a full one lives on through the pictures that refer to it.
 */
#include "engine/text/GlyphAtlas.h"

#include <utility>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;

}  // namespace

PictureRef GlyphAtlas::Add(Bitmap bitmap) {
  const int width = bitmap.GetWidth();
  const int height = bitmap.GetHeight();
  // This may change the page and the shelf, so it must run before the position is read.
  MakeRoom(width, height);

  // From the middle of one rim pixel to that of the other, so no neighbour is ever sampled.
  constexpr Vec2 kHalfPixel{0.5, 0.5};
  const Size size{width, height};
  // A bitmap 10 wide placed at 100 is sampled from 100.5 to 109.5.
  const Rect content{kHalfPixel, {width - 1, height - 1}};
  const Rect texels{Vec2{shelfUsed_, shelfTop_} + kHalfPixel, content.size};
  Picture picture{"",
                  page_,
                  size,
                  content,
                  texels.At(anchor::kTopLeft) / kPageSide,
                  texels.At(anchor::kBottomRight) / kPageSide};

  page_->Write(shelfUsed_, shelfTop_, std::move(bitmap));
  shelfUsed_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  ++glyphCount_;
  return std::make_shared<const Picture>(std::move(picture));
}

void GlyphAtlas::MakeRoom(int width, int height) {
  // With 2040 of 2048 used, a glyph 10 wide starts a new shelf below the tallest one of the old
  // shelf.
  if (shelfUsed_ + width > kPageSide) {
    shelfTop_ += std::exchange(shelfHeight_, 0);
    shelfUsed_ = 0;
  }
  if (!page_ || shelfTop_ + height > kPageSide) {
    page_ = std::make_shared<PatchTexture>(kPageSide);
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
  }
}

}  // namespace engine
