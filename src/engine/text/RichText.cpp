/*
 * Keeps a list of text runs and sets them afresh in a new TextBlock after each change. A node in
 * the text is a child of this widget, and an empty run with a room holds its place. Typeset moves
 * the nodes to the rooms that the block worked out, then takes on the block's size.
 */
#include "engine/text/RichText.h"

#include <utility>

#include "engine/scene/Director.h"
#include "engine/text/TextBlock.h"
#include "engine/widget/Sprite.h"

namespace engine {

RichText::RichText(Size box, TextStyle style) : style_(std::move(style)), box_(box) {
  SetAnchor(anchor::kCenter);
  // The getters and Draw use block_ without a test, so it has to exist from here on.
  Typeset();
}

RichText::~RichText() = default;

RichText& RichText::AddText(std::string_view text) { return AddText(text, style_); }

RichText& RichText::AddText(std::string_view text, Color color) {
  TextStyle style = style_;
  style.color = color;
  return AddText(text, style);
}

RichText& RichText::AddText(std::string_view text, const TextStyle& style) {
  return Append({std::string(text), style});
}

RichText& RichText::AddPicture(std::string_view picture, double scale) {
  Owned<Sprite> sprite = Make<Sprite>(picture);
  sprite->SetScale(scale);
  return AddNode(std::move(sprite));
}

RichText& RichText::AddNode(Owned<Node> node) {
  // Measured once, before the node is moved away; the room keeps this size if the node grows
  // later.
  const Size room = node->GetBoundingBox().size;
  // One node goes with one room, in the same order, as Typeset pairs them by index.
  inlineNodes_.emplace_back(AddChild(std::move(node)));
  return Append({"", style_, room});
}

RichText& RichText::AddLineBreak() { return AddText("\n"); }

RichText& RichText::Append(TextRun run) {
  runs_.push_back(std::move(run));
  return Typeset();
}

RichText& RichText::Clear() {
  runs_.clear();
  for (const auto& node : std::exchange(inlineNodes_, {})) node.Remove();
  return Typeset();
}

// Runs already added keep the style they were given; for them this changes just the alignment, the
// line spacing and the height of empty lines.
RichText& RichText::SetStyle(TextStyle style) {
  style_ = std::move(style);
  return Typeset();
}

std::string RichText::GetText() const {
  std::string text;
  for (const TextRun& run : runs_) text += run.text;
  return text;
}

Size RichText::GetTextSize() const { return GetTextRect().size; }
Rect RichText::GetTextRect() const { return block_->GetTextRect(); }
bool RichText::IsOverflowing() const { return block_->IsOverflowing(); }

void RichText::onSizeRequested(Size size) {
  if (std::exchange(box_, size) != size) Typeset();
}

RichText& RichText::Typeset() {
  block_ = std::make_unique<TextBlock>(GetDirector().GetFonts(), runs_, style_, TextFrame{box_});
  const std::vector<Rect> rooms = block_->GetRooms();
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    // A node that is gone is skipped, but its room stays in the text.
    if (Node* node = inlineNodes_[i].Get()) {
      // Moves the bounding box, not the anchor, onto the room: with the node at x 10, its box at 4
      // and the room at 30, the node goes to 36.
      node->SetPosition(node->GetPosition() + rooms[i].origin - node->GetBoundingBox().origin);
    }
  }
  Resize(block_->GetBoxSize());
  return *this;
}

void RichText::Draw(Renderer& renderer, const Paint& paint) {
  block_->Draw(renderer, paint, paint);
}

}  // namespace engine
