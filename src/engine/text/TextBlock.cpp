/*
 * Turns runs into one list of characters with an advance and a cell each, breaks it into lines,
 * and gives each visible character a pen position. The constructor does all of this in order:
 * Measure, then Fit, which may set the lines several times, then the box and the text's place in
 * it. Positions are kept unscaled with y pointing up, and GetTransform brings them into the box.
 * Glyphs are not fetched before the text is first drawn in view.
 */
#include "engine/text/TextBlock.h"

#include <numeric>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontCache.h"

namespace engine {
namespace {

// Neither a space nor a line feed, so it is not trimmed from a line and its pen gets set. It
// counts as a wide character for the line breaker, which may therefore break beside a picture.
constexpr char32_t kRoomCharacter = U'\uFFFC';
constexpr double kShrinkStep = 0.04;
constexpr double kSmallestScale = 0.4;
// The share of a line's height that is blank, and so may stick out of the box.
constexpr double kLeading = 0.2;
constexpr double kTolerance = 0.01;

// 0 for left or top, 0.5 for the centre, 1 for right or bottom.
template <class Alignment>
double ShareOf(Alignment alignment) {
  return static_cast<int>(alignment) / 2.0;
}

}  // namespace

TextBlock::TextBlock(FontCache& fonts, std::vector<TextRun> runs, const TextStyle& paragraph,
                     const TextFrame& frame)
    : fonts_(fonts), runs_(std::move(runs)), paragraph_(paragraph) {
  Measure();
  Fit(frame);
  const Size text = size_ * scale_;
  box_ = {frame.box.width > 0 ? frame.box.width : text.width,
          frame.box.height > 0 ? frame.box.height : text.height};
  // The origin is the lower left corner, so the vertical share is turned round: text 30 high in a
  // box of 100 starts at 70 for top and at 0 for bottom.
  origin_ = {(box_.width - text.width) * ShareOf(paragraph_.align),
             (box_.height - text.height) * (1 - ShareOf(paragraph_.valign))};
}

void TextBlock::Measure() {
  for (const TextRun& run : runs_) {
    Font& font = fonts_.Get(run.style.font);
    // text_, advances_ and cells_ grow together, as one index serves all three. The cells point
    // into runs_, which must not change after this.
    const auto append = [&](char32_t character, double advance) {
      text_ += character;
      advances_.push_back(advance);
      cells_.push_back({&run, &font});
    };
    if (run.room) append(kRoomCharacter, run.room->width);
    for (char32_t character : DecodeUtf8(run.text)) {
      if (character == U'\t') character = U' ';
      // A line feed takes no width, and other control characters are dropped.
      if (character == U'\n') append(character, 0);
      if (character >= U' ') append(character, font.GetAdvance(character, run.style.size));
    }
    if (!run.text.empty()) margin_ = std::max(margin_, run.style.outline);
  }
}

void TextBlock::Fit(const TextFrame& frame) {
  SetLines(frame.box.width);
  // Smaller text has more room to wrap in: at a scale of 0.5, a box 200 wide holds lines of 400
  // unscaled. The loop gives up at about the smallest scale even if the text still overflows.
  while (frame.shrinkToFit && !Fits(frame.box) && scale_ > kSmallestScale) {
    scale_ -= kShrinkStep;
    SetLines(frame.box.width / scale_);
  }
  // Applies to the lines as they stand and has no lower bound: text 300 wide with a limit of 150
  // gets a scale of 0.5.
  if (frame.maxWidth > 0 && size_.width * scale_ > frame.maxWidth) {
    scale_ = frame.maxWidth / size_.width;
  }
}

bool TextBlock::Fits(Size box) const {
  // Forgives the blank part of one line, not of all: one line of 25 counts as 20, two lines of 25
  // count as 45. There is at least one line, so the division holds.
  const double inkHeight = size_.height * (1 - kLeading / GetLineCount());
  const auto within = [this](double extent, double limit) {
    return limit <= 0 || extent * scale_ <= limit + kTolerance;
  };
  return text_.empty() || (within(size_.width, box.width) && within(inkHeight, box.height));
}

void TextBlock::SetLines(double width) {
  // The outline's margins come off the wrapping width. The floor of 1 matters because a width of 0
  // would turn wrapping off.
  lines_ = BreakLines(text_, advances_, width > 0 ? std::max(width - 2 * margin_, 1.0) : 0);
  double widest = 0;
  for (const LineSpan& line : lines_) widest = std::max(widest, WidthOf(line));

  double top = 0;
  for (const LineSpan& line : lines_) {
    const LineMetrics metrics = MeasureLine(line);
    // The pen stands on the baseline. With an ascent of 20, a descent of 5 and a spacing of 3, the
    // baselines lie at -20 and -48, and two lines are 53 high.
    Vec2 pen{margin_ + (widest - WidthOf(line)) * ShareOf(paragraph_.align), top - metrics.ascent};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      cells_[i].pen = pen;
      pen.x += advances_[i];
    }
    top -= metrics.ascent + metrics.descent + paragraph_.lineSpacing;
  }
  // The loop added the spacing after the last line too, so it is taken off again.
  size_ = {widest + 2 * margin_, -top - paragraph_.lineSpacing};
}

LineMetrics TextBlock::MeasureLine(const LineSpan& line) const {
  if (line.begin == line.end) return fonts_.Get(paragraph_.font).GetLineMetrics(paragraph_.size);
  LineMetrics tallest;
  for (std::size_t i = line.begin; i < line.end; ++i) {
    const LineMetrics metrics = MetricsOf(cells_[i]);
    tallest = {std::max(tallest.ascent, metrics.ascent),
               std::max(tallest.descent, metrics.descent)};
  }
  return tallest;
}

// A room is centred on the middle of the text beside it.
LineMetrics TextBlock::MetricsOf(const Cell& cell) {
  const LineMetrics text = cell.font->GetLineMetrics(cell.run->style.size);
  if (!cell.run->room) return text;
  // Shares the difference in height between top and bottom: beside text of 20 and 5, a room 35
  // high gets 25 and 10. For a lower room the extra is negative.
  const double extra = (cell.run->room->height - text.ascent - text.descent) / 2;
  return {text.ascent + extra, text.descent + extra};
}

double TextBlock::WidthOf(const LineSpan& line) const {
  return std::accumulate(advances_.begin() + line.begin, advances_.begin() + line.end, 0.0);
}

Affine TextBlock::GetTransform() const {
  return Affine::Compose(GetTextRect().At(anchor::kTopLeft), 0, {scale_, scale_});
}

// The rooms come in the order of their runs, on which RichText relies to match them with its
// nodes.
std::vector<Rect> TextBlock::GetRooms() const {
  std::vector<Rect> rooms;
  for (const Cell& cell : cells_) {
    if (!cell.run->room) continue;
    const Vec2 corner = cell.pen - Vec2{0, MetricsOf(cell).descent};
    rooms.push_back(GetTransform().Bounds({corner, *cell.run->room}));
  }
  return rooms;
}

void TextBlock::Rasterise() {
  shadows_.clear();
  outlines_.clear();
  fills_.clear();
  pictures_.clear();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Cell& cell = cells_[i];
    if (cell.run->room || text_[i] <= U' ') continue;
    const TextStyle& style = cell.run->style;
    const auto add = [&](std::vector<Quad>& layer, double outline, Color color, double drop) {
      // Fetched at the style's size, not the shrunken one; the scale is applied when drawing.
      Glyph glyph = cell.font->GetGlyph(text_[i], style.size, outline);
      glyph.box.origin += cell.pen - Vec2{0, drop};
      if (!glyph.picture) return;
      // A picture keeps its own colours, whatever the text's; its shadow is its silhouette.
      if (glyph.coloured && &layer == &fills_) {
        pictures_.push_back({std::move(glyph), kWhite.WithAlpha(color.a)});
      } else {
        layer.push_back({std::move(glyph), color});
      }
    };
    // The shadow takes the outline's width, so that it matches the outlined shape. A negative
    // distance puts it above the text.
    if (style.shadow != 0) add(shadows_, style.outline, style.shadowColor, style.shadow);
    if (style.outline > 0) add(outlines_, style.outline, style.outlineColor, 0);
    add(fills_, 0, style.color, 0);
  }
}

void TextBlock::Draw(Renderer& renderer, const Paint& fill, const Paint& decoration) {
  if (!renderer.IsInView(GetTextRect(), fill.transform)) return;
  const int density = fonts_.GetAtlas().GetDensity();
  // density_ starts at 0, so the first draw in view makes the glyphs.
  if (std::exchange(density_, density) != density) Rasterise();

  const auto draw = [&](const std::vector<Quad>& layer, const Paint& paint) {
    const Paint placed = paint.With(GetTransform());
    for (const auto& [glyph, color] : layer) {
      renderer.DrawPicture(*glyph.picture, glyph.box, placed.Tinted(color));
    }
  };
  // Whole layers are drawn in turn, so that the outline of one character does not cover the fill
  // of its neighbour.
  draw(shadows_, decoration);
  draw(outlines_, decoration);
  draw(fills_, fill);
  draw(pictures_, decoration);
}

}  // namespace engine
