/*
 * Packs labelled pictures into rows and rows into pages, and writes each page as a PNG. FormRows
 * breaks the cells by width, WriteContactSheet breaks the rows by height and names the files, and
 * DrawPage sizes an image to its rows and fills it from the top down. The rows only point to the
 * cells, so the caller's cells must stay in place until the last page is drawn.
 */
#include "bake/sheet/ContactSheet.h"

#include <fmt/format.h>

#include "bake/core/BakeError.h"
#include "bake/image/Canvas.h"

namespace bake {
namespace {

constexpr double kPageWidth = 1600;
constexpr double kPageHeight = 1200;
constexpr double kGap = 8;
constexpr double kLabelSize = 12;
constexpr double kLabelHeight = 17;
constexpr double kPageShade = 0.35;

struct Row {
  std::vector<std::pair<const SheetCell*, double>> cells;  // with their left edges
  double width = kGap;
  double height = 0;  // of the tallest picture

  double FullHeight() const { return height + kLabelHeight + kGap; }
};

double Width(const SheetCell& cell) { return std::ceil(cell.box.width * cell.raster.scale); }
double Height(const SheetCell& cell) { return std::ceil(cell.box.height * cell.raster.scale); }

std::vector<Row> FormRows(const std::vector<SheetCell>& cells) {
  // This raster is never shown; it gives a canvas to measure labels with. The font size must be
  // the one DrawPage uses, or labels would run into their neighbours.
  Raster scratch{Image(1, 1)};
  Canvas ruler(scratch);
  ruler.SetFontSize(kLabelSize);
  std::vector<Row> rows;
  for (const SheetCell& cell : cells) {
    const double width = std::max(Width(cell), std::ceil(ruler.Advance(cell.label))) + kGap;
    // A row that is 1400 wide takes 200 more, gap included, but not 201. A cell wider than a page
    // still gets a row, alone or as its first.
    if (rows.empty() || cell.startsRow || rows.back().width + width > kPageWidth) {
      rows.emplace_back();
    }
    Row& row = rows.back();
    row.cells.emplace_back(&cell, row.width);
    row.width += width;
    row.height = std::max(row.height, Height(cell));
  }
  return rows;
}

void DrawCell(Canvas& canvas, const SheetCell& cell, Point bottomLeft, const Color& background) {
  const double zoom = cell.raster.scale;
  const double top = bottomLeft.y - Height(cell);
  canvas.Fill({bottomLeft.x, top, Width(cell), Height(cell)}, background);
  // Brings the top left corner of the box to that of the cell. Rounding down keeps the shift to
  // whole pixels: a left edge of -1.3 at zoom 2 is -2.6, so the raster moves right by 3.
  canvas.Draw(cell.raster, Affine::Move(bottomLeft.x - std::floor(cell.box.left * zoom),
                                        top - std::floor(cell.box.top * zoom)) *
                               Affine::Scale(zoom, zoom));
  canvas.Write(cell.label, {bottomLeft.x, bottomLeft.y + kLabelSize + 1}, Color{});
}

std::string DrawPage(const std::vector<Row>& rows, const Color& background) {
  Box page{0, 0, 0, kGap};
  for (const Row& row : rows) {
    page.width = std::max(page.width, row.width);
    page.height += row.FullHeight();
  }
  Raster raster = Raster::Covering(page, 1);
  Canvas canvas(raster);
  canvas.SetFontSize(kLabelSize);
  canvas.Fill(page, background.MixedWith({0, 0, 0}, kPageShade));
  double top = kGap;
  for (const Row& row : rows) {
    for (const auto& [cell, left] : row.cells) {
      // The pictures of a row stand on one bottom line, with the shorter ones lower and the labels
      // beneath.
      DrawCell(canvas, *cell, {left, top + row.height}, background);
    }
    top += row.FullHeight();
  }
  return raster.image.ToPng();
}

}  // namespace

double FittingZoom(const Box& box, const SheetOptions& options) {
  // For a box of 3168 by 600 the width allows 1584 / 3168 = 0.5 and the height 2, so a zoom of 1
  // becomes 0.5. Nothing is enlarged beyond options.zoom.
  return std::min({options.zoom, (kPageWidth - 2 * kGap) / box.width, kPageHeight / box.height});
}

std::vector<fs::path> WriteContactSheet(const std::string& title,
                                        const std::vector<SheetCell>& cells,
                                        const SheetOptions& options) {
  if (cells.empty()) throw BakeError(title + ": nothing has such a name");
  std::vector<std::vector<Row>> pages;
  double filled = 0;
  for (Row& row : FormRows(cells)) {
    filled += row.FullHeight();
    // The row is already counted in: full heights of 500, 500 and 300 make 1300, so the third
    // opens a new page and counts as its first 300. A row too tall for a page gets one anyway.
    if (pages.empty() || filled > kPageHeight) {
      pages.emplace_back();
      filled = row.FullHeight();
    }
    pages.back().push_back(std::move(row));
  }

  // "strip-knight:run,dead" becomes "strip-knight-run-dead", and "sheet-", from empty prefixes,
  // becomes "sheet".
  std::string stem = title;
  std::ranges::replace_if(
      stem, [](char letter) { return letter == '/' || letter == ',' || letter == ':'; }, '-');
  while (stem.ends_with('-')) stem.pop_back();
  std::vector<fs::path> files;
  for (const auto& page : pages) {
    const std::string number = files.empty() ? "" : fmt::format("-{}", files.size() + 1);
    files.push_back(options.folder / fmt::format("{}{}.png", stem, number));
    WriteFile(files.back(), DrawPage(page, options.background));
  }
  return files;
}

}  // namespace bake
