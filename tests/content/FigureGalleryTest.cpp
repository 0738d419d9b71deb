// The whole cast as the engine draws it, at its size in battle.
#include "content/Shipped.h"
#include "engine/Engine.h"
#include "engine/animation/SkeletonUnit.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr int kColumns = 16;
constexpr int kRows = 7;
constexpr double kBattleScale = 0.7;
constexpr Color kGrass{143, 181, 115};

// By path, the height of the body in the tables.
std::map<std::string, double> SkeletonFigures() {
  std::map<std::string, double> figures;
  for (const char* table : {"king", "hero", "role_detail", "monster"}) {
    for (const qz::CsvRow& row : test::ShippedRows(table)) {
      const std::string image(row.Text("image"));
      if (!image.starts_with("Spine/")) continue;
      figures.emplace(image, std::stod(test::Numbers()(std::string(row.Text("model"))).at(1)));
    }
  }
  return figures;
}

using FigureGallery = test::EngineTest;

// Health bars hang at the tables' height. Plumes and glows may reach above it, within reason.
TEST_F(FigureGallery, FiguresAreAboutAsTallAsTheirTablesSay) {
  scene.Add<Panel>(scene.GetSize(), kGrass);
  std::vector<SkeletonUnit*> cast;
  for (int cell = 0; const auto& [path, height] : SkeletonFigures()) {
    const Vec2 ratio{(cell % kColumns + 0.5) / kColumns, 1 - (cell / kColumns + 1.3) / kRows};
    auto& figure = scene.AddAt<SkeletonUnit>(scene.GetSize().At(ratio), path);
    figure.SetScale(kBattleScale);
    EXPECT_NEAR(figure.GetBounds().Top() * kBattleScale / height, 1.1, 0.3) << path;
    cast.push_back(&figure);
    ++cell;
  }

  for (const auto& [clip, moment] : {std::pair{"stand", 0.1}, {"attack", 0.2}, {"dead", 1.0}}) {
    for (SkeletonUnit* figure : cast) figure->PlayAni(clip, false);
    driver.Advance(moment);
    driver.Screenshot(fmt::format("figures-{}", clip));
  }
}

}  // namespace
}  // namespace engine
