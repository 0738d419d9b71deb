// Text set in lines within a box: what labels and rich texts have in common.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextStyle.h"

namespace engine {

class FontCache;
class Renderer;
struct Paint;

// Text in one style, or else room for something that stands in the line.
struct TextRun {
  std::string text;
  TextStyle style;
  std::optional<Size> room;
};

struct TextFrame {
  Size box;  // a width or height of 0 follows the text
  bool shrinkToFit = false;
  double maxWidth = 0;  // shrinks the text rather than wrapping it
};

class TextBlock {
 public:
  // The paragraph style gives the alignment and the spacing, and the height of an empty line.
  TextBlock(FontCache& fonts, std::vector<TextRun> runs, const TextStyle& paragraph,
            const TextFrame& frame);
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;

  Size GetBoxSize() const { return box_; }
  // These lie in the box.
  Rect GetTextRect() const { return {origin_, size_ * scale_}; }
  std::vector<Rect> GetRooms() const;
  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  bool IsOverflowing() const { return !Fits(box_); }

  // Outlines, shadows and colour pictures have a paint of their own, as a label's colour is not
  // theirs.
  void Draw(Renderer& renderer, const Paint& fill, const Paint& decoration);

 private:
  struct Cell {
    const TextRun* run;
    Font* font;
    Vec2 pen;  // from the block's top left corner
  };
  struct Quad {
    Glyph glyph;
    Color color;
  };

  void Measure();
  void Fit(const TextFrame& frame);
  bool Fits(Size box) const;
  void SetLines(double width);
  LineMetrics MeasureLine(const LineSpan& line) const;
  static LineMetrics MetricsOf(const Cell& cell);
  double WidthOf(const LineSpan& line) const;
  Affine GetTransform() const;
  void Rasterise();

  FontCache& fonts_;
  std::vector<TextRun> runs_;
  TextStyle paragraph_;
  // One entry a character.
  std::u32string text_;
  std::vector<double> advances_;
  std::vector<Cell> cells_;

  std::vector<LineSpan> lines_;
  double margin_ = 0;  // left and right, for the outline
  Size size_;          // before shrinking
  double scale_ = 1;
  Size box_;
  Vec2 origin_;

  // Made when first drawn, and again when the screen's density changes.
  int density_ = 0;
  std::vector<Quad> shadows_;
  std::vector<Quad> outlines_;
  std::vector<Quad> fills_;
  std::vector<Quad> pictures_;  // glyphs in their own colours
};

}  // namespace engine
