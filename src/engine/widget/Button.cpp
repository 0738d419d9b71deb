/*
 * Chooses at each draw between the normal, pressed and disabled pictures, and falls back to
 * tinting the normal one. The caption is a child label, looked up or made by GetTitleLabel when
 * first needed, and FitTitle ties its widest line to the button's width.
 */
#include "engine/widget/Button.h"

#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr Color kPressedTint{200, 200, 200};
constexpr double kTitleShareOfWidth = 0.88;
constexpr std::string_view kTitleName = "title";

}  // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) {
  SetPictures(normal, pressed, disabled);
  SetTouchEnabled(true).SetPressedZoom(true);
}

Button& Button::SetPictures(std::string_view normal, std::string_view pressed,
                            std::string_view disabled) {
  SetPicture(normal);
  return SetPressedPicture(pressed).SetDisabledPicture(disabled);
}

Button& Button::SetPressedPicture(std::string_view picture) {
  pressedPicture_ = LookUp(picture);
  return *this;
}

Button& Button::SetDisabledPicture(std::string_view picture) {
  disabledPicture_ = LookUp(picture);
  return *this;
}

Button& Button::SetDimmed(bool dimmed) {
  dimmed_ = dimmed;
  return *this;
}

Button& Button::SetTitle(std::string text) {
  GetTitleLabel().SetText(std::move(text));
  return *this;
}

Label& Button::GetTitleLabel() {
  // A child label that already has this name is taken over with the style it has; titleStyle_ goes
  // to a new label alone.
  if (!title_) title_ = dynamic_cast<Label*>(GetChildByName(kTitleName));
  if (!title_) {
    title_ = Add<Label>("", titleStyle_);
    title_->SetName(std::string(kTitleName)).SetZOrder(1).PlaceAt(anchor::kCenter, titleOffset_);
    FitTitle();
  }
  return *title_;
}

Button& Button::SetTitleStyle(TextStyle style, Vec2 offset) {
  titleStyle_ = std::move(style);
  titleOffset_ = offset;
  return *this;
}

void Button::onResize() { FitTitle(); }

void Button::FitTitle() {
  // A button 200 wide leaves the caption 176. A width of 0 sets no limit.
  if (title_) title_->SetMaxWidth(GetWidth() * kTitleShareOfWidth);
}

void Button::Draw(Renderer& renderer, const Paint& paint) {
  const bool dim = dimmed_ || !IsEnabled();
  // Looking disabled goes before being pressed, since a dimmed button can still be pressed.
  if (dim && disabledPicture_) return DrawInBox(renderer, *disabledPicture_, paint);
  if (!dim && IsPressed() && pressedPicture_) return DrawInBox(renderer, *pressedPicture_, paint);

  Paint shaded = IsPressed() ? paint.Tinted(kPressedTint) : paint;
  // Without a disabled picture both effects add up: a dimmed button is grey, and darker while
  // pressed.
  shaded.grey |= dim;
  Sprite::Draw(renderer, shaded);
}

}  // namespace engine
