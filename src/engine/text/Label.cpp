/*
 * Shows a text block that is laid out anew whenever the text, style or box changes. Setters store
 * their value and end in Typeset, directly or through onSizeRequested, which replaces the block
 * and resizes the node to it. The fill colour lives in the node and the rest of the style in
 * style_, so a change of colour needs no new layout.
 */
#include "engine/text/Label.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/TextBlock.h"

namespace engine {

Label::Label(std::string text, TextStyle style) : text_(std::move(text)) {
  SetAnchor(anchor::kCenter).SetCascadeColor(false);
  // This also builds the first block, which the getters and Draw use without a check.
  SetStyle(std::move(style));
}

Label::~Label() = default;

Label& Label::SetText(std::string text) {
  if (text == text_) return *this;
  text_ = std::move(text);
  return Typeset();
}

TextStyle Label::GetStyle() const {
  TextStyle style = style_;
  // Joins the node's current colour with the alpha that the style kept, undoing the split made in
  // SetStyle.
  style.color = GetColor().WithAlpha(style_.color.a);
  return style;
}

// The text is set in white and takes its colour from the node, where actions can change it.
Label& Label::SetStyle(TextStyle style) {
  // The colour must go to the node before style_ loses it to white.
  SetColor(style.color);
  style_ = std::move(style);
  style_.color = kWhite.WithAlpha(style_.color.a);
  return Typeset();
}

Label& Label::SetFont(std::string font) {
  style_.font = std::move(font);
  return Typeset();
}

Label& Label::SetFontSize(double size) {
  style_.size = size;
  return Typeset();
}

Label& Label::SetOutline(Color color, double width) {
  style_.outlineColor = color;
  style_.outline = width;
  return Typeset();
}

Label& Label::SetAlignment(HAlign align, VAlign valign) {
  style_.align = align;
  style_.valign = valign;
  return Typeset();
}

Label& Label::SetWrapWidth(double width) {
  // The box is stored only in onSizeRequested, which typesets when it differs from the last one.
  SetSize({width, 0});
  return *this;
}

Label& Label::SetShrinkToFit(bool shrink) {
  // The new value is stored in any case; the comparison with the old one only saves a needless
  // layout.
  return std::exchange(shrinkToFit_, shrink) == shrink ? *this : Typeset();
}

Label& Label::SetMaxWidth(double width) {
  return std::exchange(maxWidth_, width) == width ? *this : Typeset();
}

Size Label::GetTextSize() const { return GetTextRect().size; }
Rect Label::GetTextRect() const { return block_->GetTextRect(); }
int Label::GetLineCount() const { return block_->GetLineCount(); }
bool Label::IsOverflowing() const { return block_->IsOverflowing(); }

void Label::onSizeRequested(Size size) {
  if (std::exchange(box_, size) != size) Typeset();
}

Label& Label::Typeset() {
  block_ =
      std::make_unique<TextBlock>(GetDirector().GetFonts(), std::vector{TextRun{text_, style_}},
                                  style_, TextFrame{box_, shrinkToFit_, maxWidth_});
  // The node takes the size of the result, while box_ keeps the size asked for, so the next layout
  // starts from the request and not from the last outcome.
  Resize(block_->GetBoxSize());
  return *this;
}

void Label::DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) {
  // Must be set before the base class draws, since Draw has no other way to learn the inherited
  // colour.
  inheritedTint_ = inherited.color.WithAlpha(own.color.a);
  Widget::DrawContent(renderer, own, inherited);
}

void Label::Draw(Renderer& renderer, const Paint& paint) {
  Paint decoration = paint;
  // Decorations take the parents' tint with the label's own alpha, so they fade with the label but
  // are not tinted by its text colour.
  decoration.color = inheritedTint_;
  block_->Draw(renderer, paint, decoration);
}

}  // namespace engine
