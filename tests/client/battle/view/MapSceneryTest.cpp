/*
 * Checks that a cut-up outline keeps its area, and renders each .tmx map found under the
 * resources' Map folder to a PNG.
 */
#include "client/battle/view/scenery/MapScenery.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/client/Game.h"

namespace client {
namespace {

TEST(MapScenery, TheTrianglesOfAConcaveOutlineCoverItExactly) {
  const Outline shore = Rounded({{0, 0}, {900, 0}, {900, 600}, {500, 100}, {400, 700}, {0, 500}});
  const std::vector<Outline> triangles = Triangulate(shore);
  // Areas carry a sign, so a triangle that turns against the shore's direction would lower the sum
  // instead of adding to it.
  EXPECT_NEAR(
      std::transform_reduce(triangles.begin(), triangles.end(), 0.0, std::plus(), SignedArea),
      SignedArea(shore), 1e-3);
}

TEST(MapScenery, EveryMapHasAllItsPictures) {
  test::Game game;
  const std::filesystem::path resources = test::ResourceFolder();
  for (const auto& file : std::filesystem::recursive_directory_iterator(resources / "Map")) {
    if (file.path().extension() != ".tmx") continue;
    // The scenery is given its path relative to the resource folder, beginning with Map.
    const auto map = Make<MapScenery>(file.path().lexically_relative(resources).string());
    const auto shot = test::ShotFolder() / ("map_" + file.path().stem().string() + ".png");
    EXPECT_TRUE(game.GetDirector().RenderToPng(*map, shot));
  }
}

}  // namespace
}  // namespace client
