// A sprite that shows being pressed or dimmed, with an optional caption.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextStyle.h"
#include "engine/widget/Sprite.h"

namespace engine {

class Label;

class Button : public Sprite {
 public:
  // Without a pressed picture the normal one is darkened; without a disabled one it is greyed.
  explicit Button(std::string_view normal = {}, std::string_view pressed = {},
                  std::string_view disabled = {});

  // SetPicture changes the normal picture alone.
  Button& SetPictures(std::string_view normal, std::string_view pressed = {},
                      std::string_view disabled = {});
  Button& SetPressedPicture(std::string_view picture);
  Button& SetDisabledPicture(std::string_view picture);

  // A dimmed button looks disabled but still takes taps; SetEnabled(false) stops those too.
  bool IsDimmed() const { return dimmed_; }
  Button& SetDimmed(bool dimmed);

  // The caption is the child label "title", made at the centre on first use. It shrinks to fit.
  Button& SetTitle(std::string text);
  Label& GetTitleLabel();
  // How a caption that is made from now on looks, and how far from the centre it lies.
  const TextStyle& GetTitleStyle() const { return titleStyle_; }
  Button& SetTitleStyle(TextStyle style, Vec2 offset = {});

 protected:
  void onResize() override;
  void Draw(Renderer& renderer, const Paint& paint) override;

 private:
  void FitTitle();

  PictureRef pressedPicture_;
  PictureRef disabledPicture_;
  NodeRef<Label> title_;
  TextStyle titleStyle_{.size = 22, .align = HAlign::Center};
  Vec2 titleOffset_;
  bool dimmed_ = false;
};

}  // namespace engine
