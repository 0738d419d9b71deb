// A paragraph of text runs in different styles with pictures and nodes between them, anchored at
// its centre. It is as large as its content; SetSize gives it a box as for a Label.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"
#include "engine/widget/Widget.h"

namespace engine {

class TextBlock;
struct TextRun;

class RichText : public Widget {
 public:
  // The style gives the alignment, the line spacing and the look of runs that have no other.
  explicit RichText(Size box = {}, TextStyle style = {});
  ~RichText() override;

  RichText& AddText(std::string_view text);
  RichText& AddText(std::string_view text, Color color);
  RichText& AddText(std::string_view text, const TextStyle& style);
  RichText& AddPicture(std::string_view picture, double scale = 1);
  // The node becomes a child, and takes the room of its bounding box.
  RichText& AddNode(Owned<Node> node);
  RichText& AddLineBreak();
  RichText& Clear();

  const TextStyle& GetStyle() const { return style_; }
  RichText& SetStyle(TextStyle style);
  // All the text, without the pictures.
  std::string GetText() const;
  Size GetTextSize() const;
  Rect GetTextRect() const;
  bool IsOverflowing() const;

 protected:
  void onSizeRequested(Size size) override;
  void Draw(Renderer& renderer, const Paint& paint) override;

 private:
  RichText& Append(TextRun run);
  RichText& Typeset();

  TextStyle style_;
  Size box_;
  std::vector<TextRun> runs_;
  std::vector<NodeRef<Node>> inlineNodes_;
  std::unique_ptr<TextBlock> block_;
};

}  // namespace engine
