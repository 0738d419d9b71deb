/*
 * Checks directions, shape crossings and the search for a free tile near a target. The shape tests
 * call plain functions; the tile tests go through a fixture whose set of taken tiles feeds the
 * occupancy grid.
 */
#include "rules/Geometry.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/TileSearch.h"

namespace qz {
namespace {

TEST(Geometry, DirectionsRunClockwise) {
  // With y pointing up, direction 1 is up and right and 8 is straight up. Azimuths run from -225
  // to 90, so down and left is -225, not 135; equal points give 0 and -90.
  const std::tuple<Point, int, double> cases[] = {
      {{1, 1}, 1, -45},   {{1, 0}, 2, 0},      {{1, -1}, 3, 45},
      {{0, -5}, 4, 90},   {{-1, -1}, 5, -225}, {{-1, 0}, 6, -180},
      {{-1, 1}, 7, -135}, {{0, 1}, 8, -90},    {{0, 0}, 0, -90}};
  for (const auto& [to, dir, azimuth] : cases) {
    EXPECT_EQ(GetDir({}, to), dir);
    EXPECT_DOUBLE_EQ(GetAzimuth({}, to), azimuth) << dir;
  }
}

TEST(Geometry, ShapesCrossAtTheirEdges) {
  const Rect square{0, 0, 100, 100};
  EXPECT_TRUE(IsRectCross(square, {100, 100, 5, 5}));
  EXPECT_TRUE(IsRectAndCircleCross({{110, 50}, 10}, square));
  // The corner is about 14.1 away, beyond the radius of 10.
  EXPECT_FALSE(IsRectAndCircleCross({{110, 110}, 10}, square));
  // A circle wholly inside touches no edge and does not count as crossing.
  EXPECT_FALSE(IsRectAndCircleCross({{50, 50}, 10}, square));
  const Ellipse flat{{}, 50, 10};
  EXPECT_TRUE(IsCircleAndEllipseCross(flat, {{55, 0}, 10}));
  // Their bounding boxes overlap, but the ellipse is only about 4.4 high at x = 45.
  EXPECT_FALSE(IsCircleAndEllipseCross(flat, {{45, 18}, 10}));
}

class TileSearch : public testing::Test {
 protected:
  // Tiles are 20 wide and counted from 1, so tile 1 has its centre at 10.
  static Point CenterOf(Tile tile) { return {tile.x * 20 - 10.0, tile.y * 20 - 10.0}; }

  Tile Seek(Tile from, Tile to, SeekMode mode = SeekMode::TowardSeeker, bool stop = false) {
    const OccupancyGrid grid{{10, 10}, [this](Tile tile) { return taken.contains(tile); }};
    return SeekNearestFor8(grid, CenterOf(from), CenterOf(to), mode, stop);
  }

  std::set<Tile> taken;
};

TEST_F(TileSearch, SpreadsOnTheSideThatTheModeChooses) {
  EXPECT_EQ(Seek({1, 5}, {5, 5}), (Tile{5, 5}));
  // A target outside the grid is first pulled to its nearest border tile.
  EXPECT_EQ(Seek({1, 5}, {50, -3}), (Tile{10, 1}));
  taken = {{5, 5}};
  EXPECT_EQ(Seek({1, 5}, {5, 5}), (Tile{4, 5}));
  EXPECT_EQ(Seek({1, 5}, {5, 5}, SeekMode::AwayFromSeeker), (Tile{6, 5}));
  EXPECT_EQ(Seek({5, 5}, {5, 5}), (Tile{5, 6}));
}

TEST_F(TileSearch, ASeekerStaysRatherThanGoFartherAway) {
  taken = {{5, 5}, {4, 5}, {4, 6}, {5, 6}, {4, 4}};
  EXPECT_EQ(Seek({4, 5}, {5, 5}), (Tile{3, 5}));
  // Its own tile is one step from the target and the free one is two, so with stop set it stays.
  EXPECT_EQ(Seek({4, 5}, {5, 5}, SeekMode::TowardSeeker, true), (Tile{4, 5}));
  taken = {{1, 10}};
  // The result can lie outside the grid.
  EXPECT_EQ(Seek({-4, 14}, {1, 10}), (Tile{-4, 14}));
}

}  // namespace
}  // namespace qz
