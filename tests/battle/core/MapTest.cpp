/*
 * Parses a small map from text and checks where its places lie, which build tiles accept a unit,
 * and which paths exist with the gate shut or open. The tests share one map text, and each parses
 * its own copy, so a tile taken in one test is free in the next.
 */
#include <gtest/gtest.h>

#include "battle/actor/Tactics.h"
#include "battle/map/GameMap.h"

namespace battle {
namespace {

using qz::ErrorCode;
using qz::Point;

// 400 x 200, with a wall down the middle whose lower half is a gate of road type 11.
constexpr std::string_view kMap = R"(
<map width="10" height="5" tilewidth="40" tileheight="40">
 <objectgroup name="build">
  <object name="king" x="30" y="50"><properties><property name="worldType" value="-1"/></properties></object>
  <object name="builder" x="100" y="30" width="70" height="70">
   <properties><property name="worldType" value="1"/><property name="index" value="1"/></properties></object>
  <object name="buy_born" x="10" y="10"><properties><property name="worldType" value="1"/></properties></object>
 </objectgroup>
 <objectgroup name="blocked">
  <object x="180" y="0" width="40" height="100"/>
  <object x="180" y="100" width="40" height="100"><properties><property name="roadType" value="11"/></properties></object>
 </objectgroup>
</map>)";

TEST(Map, ReadsPlacesWithYUp) {
  const GameMap map(*TileMap::Parse(kMap));
  EXPECT_EQ(map.GetPiexlSize(), (qz::Size{400, 200}));
  // The text counts y from the top and the map from the bottom: with a height of 200, the king's
  // 50 becomes 150. A tile with a size is placed by its centre, 100 + 70 / 2 = 135.
  EXPECT_EQ(map.GetPlaces(qz::WorldType::Left).king, (Point{30, 150}));
  EXPECT_EQ(map.GetTroopTilePos(1, 1), (Point{135, 135}));
  // A waiting area without a size is its corner.
  EXPECT_EQ(map.GetBuyMonsterPos(qz::WorldType::Right, 12.5), (Point{10, 190}));
  EXPECT_FALSE(map.GetFarmerPos(1, 3));
}

TEST(Map, RefusesWhatIsNoMap) {
  for (const char* text : {"", "<map", "<other/>", R"(<map width="1e9" tilewidth="9"/>)"}) {
    EXPECT_FALSE(TileMap::Parse(text)) << text;
  }
}

TEST(Map, BuildTileReachesBeyondItsRightAndTopOnly) {
  GameMap map(*TileMap::Parse(kMap));
  // The tile covers 100 to 170 both ways. Three units past its right and top edges still count as
  // the tile; three units left of it do not.
  EXPECT_TRUE(map.CheckPosCanTroop(1, Point{173, 173}).IsFree());
  EXPECT_EQ(map.CheckPosCanTroop(1, Point{97, 135}).result, ErrorCode::POS_INVALID);
  EXPECT_EQ(map.CheckPosCanTroop(2, 1).result, ErrorCode::POS_INVALID);
  map.SetTroopTileInUse(1, 1, 7);
  EXPECT_EQ(map.CheckPosCanTroop(1, Point{135, 135}).result, ErrorCode::POS_USED);
}

TEST(Map, PathsGoThroughOpenedRoadsOnly) {
  const TileMap map = *TileMap::Parse(kMap);
  const Point west{50, 150};
  const Point east{350, 150};
  // An empty path means that there is no way, while a walk to the starting point itself gives that
  // one point.
  EXPECT_TRUE(map.FindPath(west, east).empty());
  EXPECT_TRUE(map.FindPath(west, {-5, 150}).empty());
  EXPECT_EQ(map.FindPath(west, west), std::vector{west});
  EXPECT_FALSE(map.FindPath({-300, 150}, west).empty()) << "from where a knock-back has put it";

  const auto path = FindPathOverRoads(map, std::array{11}, west, east);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), east);
  // This is the solid half of the wall, 0 to 100 in the text and 100 to 200 with y up.
  for (const Point point : path) EXPECT_FALSE((qz::Rect{180, 100, 40, 100}.Contains(point)));
}

}  // namespace
}  // namespace battle
