// Shows a picture: plain, stretched or nine-sliced. It serves as the image control too.
//
// It has its picture's size until it is given one. From then on every picture is stretched to that
// size, keeping the borders that the picture's index entry declares.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/widget/Widget.h"

namespace engine {

class Sprite : public Widget {
 public:
  Sprite();
  // A missing picture is reported and shows nothing. The empty name is no picture.
  explicit Sprite(std::string_view picture);
  Sprite(std::string_view picture, Size size);
  explicit Sprite(PictureRef picture);

  Sprite& SetPicture(std::string_view picture);
  Sprite& SetPicture(PictureRef picture);
  const PictureRef& GetPicture() const { return picture_; }
  // The name last asked for, whether or not the picture was found.
  const std::string& GetPictureName() const { return pictureName_; }
  // The part of its box where its picture has pixels, in its own space: a picture's clear margins
  // are left out; a nine-sliced one fills its box, and no picture draws nothing.
  Rect GetDrawnBox() const;

  // Goes back to having the size of its picture.
  Sprite& UseNaturalSize();
  // Fits the picture inside the box, centred, in place of stretching it.
  Sprite& SetKeepAspect(bool keep);
  // Nine-slice borders in place of the picture's own.
  Sprite& SetInsets(const Insets& insets);
  // Mirrors the picture within its box; the children stay as they are.
  Sprite& SetFlipped(bool horizontally, bool vertically = false);
  Sprite& SetBlend(Blend blend);

 protected:
  void onSizeRequested(Size size) override;
  void Draw(Renderer& renderer, const Paint& paint) override;
  // Draws any picture the way the sprite draws its own.
  void DrawInBox(Renderer& renderer, const Picture& picture, const Paint& paint) const;
  // Reports a missing picture; null for that and for the empty name.
  PictureRef LookUp(std::string_view picture) const;

 private:
  PictureRef picture_;
  std::string pictureName_;
  std::optional<Insets> insets_;
  Blend blend_ = Blend::Normal;
  bool sized_ = false;
  bool keepAspect_ = false;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
