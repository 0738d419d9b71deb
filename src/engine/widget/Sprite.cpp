/*
 * Holds one picture, fits the widget's size to it, and draws it plain, fitted or nine-sliced.
 * Names go through LookUp to the director's picture cache, then join the path that takes a
 * PictureRef. While sized_ is false a new picture brings its own size; onSizeRequested sets the
 * flag, and later pictures are stretched instead. GetDrawnBox repeats the choices of DrawInBox, so
 * the two must change together.
 */
#include "engine/widget/Sprite.h"

#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Keeps a button whose picture is missing within the player's reach.
constexpr Size kMissingPictureSize{48, 48};

// A 100x50 picture in a 200x200 box scales by min(2, 4) = 2 to 200x100 and sits at (0, 50).
Rect FitInside(Size picture, Size box) {
  const Size fitted = picture * std::min(box.width / picture.width, box.height / picture.height);
  return {box.Center() - fitted.Center(), fitted};
}

}  // namespace

Sprite::Sprite() { SetAnchor(anchor::kCenter); }

Sprite::Sprite(std::string_view picture) : Sprite() { SetPicture(picture); }

Sprite::Sprite(std::string_view picture, Size size) : Sprite(picture) { SetSize(size); }

Sprite::Sprite(PictureRef picture) : Sprite() { SetPicture(std::move(picture)); }

PictureRef Sprite::LookUp(std::string_view picture) const {
  return picture.empty() ? nullptr : GetDirector().GetPictures().Get(picture);
}

Sprite& Sprite::SetPicture(std::string_view picture) {
  // Copied first, as the view may point into pictureName_, which the other overload overwrites.
  std::string name(picture);
  SetPicture(LookUp(name));
  // Resize leaves sized_ false, so a picture found later still brings its own size.
  if (!picture_ && !name.empty() && !sized_ && GetSize().IsEmpty()) Resize(kMissingPictureSize);
  // Puts back the name that the other overload cleared if nothing was found.
  pictureName_ = std::move(name);
  return *this;
}

Sprite& Sprite::SetPicture(PictureRef picture) {
  // Null is let through even when there is no picture, so that it clears the name.
  if (picture && picture == picture_) return *this;
  picture_ = std::move(picture);
  pictureName_ = picture_ ? picture_->name : "";
  return sized_ ? *this : UseNaturalSize();
}

Sprite& Sprite::UseNaturalSize() {
  sized_ = false;
  if (picture_) Resize(picture_->size);
  return *this;
}

Sprite& Sprite::SetKeepAspect(bool keep) {
  keepAspect_ = keep;
  return *this;
}

Sprite& Sprite::SetInsets(const Insets& insets) {
  insets_ = insets;
  return *this;
}

Sprite& Sprite::SetFlipped(bool horizontally, bool vertically) {
  flippedX_ = horizontally;
  flippedY_ = vertically;
  return *this;
}

Sprite& Sprite::SetBlend(Blend blend) {
  blend_ = blend;
  return *this;
}

void Sprite::onSizeRequested(Size size) {
  sized_ = true;
  Resize(size);
}

Rect Sprite::GetDrawnBox() const {
  const Size box = GetSize();
  if (!picture_) return {box.Center(), {}};
  const Picture& picture = *picture_;
  const Insets& borders = insets_ ? *insets_ : picture.insets;
  const bool isSliced = !keepAspect_ && box != picture.size && borders != Insets();
  // Leaves before the divisions below, where an empty picture would mean dividing by zero.
  if (isSliced || picture.size.IsEmpty()) return {{}, box};
  const Rect over = keepAspect_ ? FitInside(picture.size, box) : Rect{{}, box};
  const Vec2 factor{over.size.width / picture.size.width, over.size.height / picture.size.height};
  Rect drawn{
      over.origin + Vec2{picture.content.Left() * factor.x, picture.content.Bottom() * factor.y},
      {picture.content.size.width * factor.x, picture.content.size.height * factor.y}};
  // Content from 20 to 140 in a box 200 wide gets the mirrored origin 200 - 140 = 60.
  if (flippedX_) drawn.origin.x = box.width - drawn.Right();
  if (flippedY_) drawn.origin.y = box.height - drawn.Top();
  return drawn;
}

void Sprite::Draw(Renderer& renderer, const Paint& paint) {
  if (picture_) DrawInBox(renderer, *picture_, paint);
}

void Sprite::DrawInBox(Renderer& renderer, const Picture& picture, const Paint& paint) const {
  const Size box = GetSize();
  Paint own = paint;
  own.blend = blend_;
  // A scale of -1 alone would put the picture on the far side of the origin; the shift by the
  // box's side brings it back, so x becomes width - x.
  if (flippedX_ || flippedY_) {
    own = own.With(Affine::Compose(box.At({flippedX_, flippedY_}), 0,
                                   {flippedX_ ? -1 : 1, flippedY_ ? -1 : 1}));
  }

  const Insets& borders = insets_ ? *insets_ : picture.insets;
  if (keepAspect_) {
    renderer.DrawPicture(picture, FitInside(picture.size, box), own);
  } else if (box == picture.size || borders == Insets()) {
    renderer.DrawPicture(picture, {{}, box}, own);
  } else {
    renderer.DrawNineSlice(picture, borders, {{}, box}, own);
  }
}

}  // namespace engine
