// A piece of UTF-8 text in a TrueType or bitmap font, anchored at its centre. It serves as the text
// control too. SetColor sets the colour of the text, and leaves the outline alone.
//
// It is as large as its text. SetSize gives it a box to wrap and align in; a width or height of 0
// goes on following the text.
#pragma once

#include <memory>
#include <string>

#include "engine/text/TextStyle.h"
#include "engine/widget/Widget.h"

namespace engine {

class TextBlock;

class Label : public Widget {
 public:
  explicit Label(std::string text = {}, TextStyle style = {});
  ~Label() override;

  const std::string& GetText() const { return text_; }
  // Setting the same text again costs nothing.
  Label& SetText(std::string text);
  Label& SetNumber(long long number) { return SetText(std::to_string(number)); }

  TextStyle GetStyle() const;
  Label& SetStyle(TextStyle style);
  Label& SetFont(std::string font);
  Label& SetFontSize(double size);
  Label& SetOutline(Color color, double width = 1);
  Label& SetAlignment(HAlign align, VAlign valign = VAlign::Top);
  // Short for a box of this width and no height.
  Label& SetWrapWidth(double width);
  // Makes text that overflows its box smaller until it fits.
  Label& SetShrinkToFit(bool shrink);
  // Shrinks text whose lines are wider than this, in place of wrapping it; 0 for no limit.
  Label& SetMaxWidth(double width);

  // The size that the text itself takes, and where in the label's box it lies.
  Size GetTextSize() const;
  Rect GetTextRect() const;
  int GetLineCount() const;
  // Whether the text is larger than its box.
  bool IsOverflowing() const;

 protected:
  void onSizeRequested(Size size) override;
  void Draw(Renderer& renderer, const Paint& paint) override;
  void DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) override;

 private:
  Label& Typeset();

  std::string text_;
  TextStyle style_;
  Size box_;
  double maxWidth_ = 0;
  bool shrinkToFit_ = false;
  Color inheritedTint_;
  std::unique_ptr<TextBlock> block_;
};

}  // namespace engine
