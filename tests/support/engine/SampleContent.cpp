/*
 * Writes a small content package into a temporary folder: a painted page, the index that cuts it
 * into pictures, and a bitmap font built from two of them. The page and the index describe the
 * same layout separately, so a change to one must be matched in the other.
 */
#include "support/engine/SampleContent.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/render/Bitmap.h"

namespace test {
namespace {

constexpr int kCell = 64;  // each picture has 32 texels in the middle of its cell
constexpr int kFrameCell = 3;
// Measured within the cell. The picture starts at 16, so the red border is 24 - 16 = 8 texels, or
// 4 units at double size.
constexpr int kFrameMiddleStart = 24;
constexpr int kFrameMiddleEnd = 40;

// Several names share a cell: walk0001 shows the red one, walk0002 and trimmed the green one.
constexpr std::string_view kIndex = R"(atlas sample
page page.png 256 64
picture red.png 16 16 32 32 2 16 16 0 0 0 0 0 0
picture green.png 80 16 32 32 2 16 16 0 0 0 0 0 0
picture white.png 144 16 32 32 2 16 16 0 0 0 0 0 0
picture frame.png 208 16 32 32 2 16 16 0 0 5 5 5 5
picture trimmed.png 80 16 32 32 2 64 64 0 0 0 0 0 0
picture walk0001.png 16 16 32 32 2 16 16 0 0 0 0 0 0
picture walk0002.png 80 16 32 32 2 16 16 0 0 0 0 0 0
)";

constexpr std::string_view kFont = R"(font 16
glyph 49 20 0 red.png
glyph 50 20 0 green.png
)";

// Turns every space into a tab, so no name in the records may contain a space.
std::string WithTabs(std::string_view records) {
  std::string text(records);
  std::ranges::replace(text, ' ', '\t');
  return text;
}

engine::Bitmap PaintPage() {
  constexpr std::array<engine::Color, 4> kCells{
      {{255, 0, 0}, {0, 255, 0}, engine::kWhite, {255, 0, 0}}};
  engine::Bitmap page(kCell * kCells.size(), kCell);
  const auto inMiddle = [](int at) { return at >= kFrameMiddleStart && at < kFrameMiddleEnd; };
  for (int y = 0; y < page.GetHeight(); ++y) {
    for (int x = 0; x < page.GetWidth(); ++x) {
      // The page is one cell high, so y needs no remainder. At x = 216 the cell is 3 and the place
      // in it 24, where the blue begins.
      const bool blue = x / kCell == kFrameCell && inMiddle(x % kCell) && inMiddle(y);
      page.At(x, y) = blue ? engine::Color{0, 0, 255} : kCells[x / kCell];
    }
  }
  return page;
}

}  // namespace

SampleContent::SampleContent() {
  PaintPage().SavePng(folder_.path() / "page.png");
  Write("pictures.index", WithTabs(kIndex));
  Write("Fonts/digits.fnt", WithTabs(kFont));
}

engine::DirectorConfig SampleContent::GetConfig() const {
  constexpr engine::Size kSize{400, 300};
  return {.resourceFolder = folder_.path(),
          .windowSize = kSize,
          .designSize = kSize,
          .offscreen = true};
}

void SampleContent::Write(std::string_view name, std::string_view text) const {
  const std::filesystem::path file = folder_.path() / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace test
