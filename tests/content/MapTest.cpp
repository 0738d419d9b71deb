// Every map has the places that its battles need.
#include <gmock/gmock.h>

#include "battle/map/GameMap.h"
#include "battle/map/MapSkin.h"
#include "content/Shipped.h"
#include "support/Folders.h"

namespace test {
namespace {

using qz::WorldType;

// Takes the name without its extension. A map that cannot be loaded throws here and so fails the
// test that asked for it.
battle::GameMap LoadMap(std::string_view name) {
  return battle::GameMap(
      battle::TileMap::Load(ResourceFolder() / (std::string(name) + ".tmx")).value());
}

// Odd players stand on the left and even ones on the right, so 1 and 3 are allies.
WorldType WorldOf(int playerId) { return playerId % 2 == 1 ? WorldType::Left : WorldType::Right; }

void ExpectPlayable(const battle::GameMap& map, int playerId, int leastTiles) {
  SCOPED_TRACE("player " + std::to_string(playerId));
  const battle::WorldPlaces& places = map.GetPlaces(WorldOf(playerId));
  // Has to end the function, because the path check below reads the King's place.
  ASSERT_TRUE(places.king);
  EXPECT_FALSE(places.born.empty());
  EXPECT_FALSE(places.tips.empty());
  for (const qz::Point gate : places.born) EXPECT_FALSE(map.FindPath(gate, *places.king).empty());

  const auto& tiles = map.GetTroopTiles(playerId);
  EXPECT_GE(std::ssize(tiles), leastTiles);
  for (const auto& [index, tile] : tiles) {
    EXPECT_EQ(map.CheckPosCanTroop(playerId, tile.centre).index, index) << "a gap or an overlap";
  }
}

TEST(MapTest, SkinsSeatAllTheirPlayersAlike) {
  constexpr int kTiles = 30;  // which the computer opponents use
  for (const auto& [id, skin] : ShippedTables().missions.GetMapSkinInfo()) {
    SCOPED_TRACE(id);
    const battle::GameMap map = LoadMap(battle::FindMapSkin(id)->mapFile);
    // A single battle seats one player on each side.
    const int players = skin.type == qz::BattleKind::Single ? 2 : qz::kMaxPlayers;
    for (int player = 1; player <= players; ++player) {
      ExpectPlayable(map, player, kTiles);
      EXPECT_TRUE(map.GetFarmerPos(player, 1));
    }
    const auto &left = map.GetPlaces(WorldType::Left), &right = map.GetPlaces(WorldType::Right);
    EXPECT_EQ(left.born.size(), right.born.size());
    EXPECT_TRUE(left.billboard && right.billboard);
    for (const auto& [index, tile] : map.GetTroopTiles(1)) {
      // The right side must mirror the left about its King: a tile at (100, 40) from the left King
      // has its twin at (-100, 40) from the right one.
      const qz::Point own = tile.centre - *left.king;
      EXPECT_EQ(*map.GetTroopTilePos(2, index) - *right.king, (qz::Point{-own.x, own.y})) << index;
    }
  }
}

TEST(MapTest, MissionsSeatTheirPlayer) {
  // As many as the tile lists of Commander cover.
  constexpr int kTiles = 25;
  for (const auto& [id, mission] : ShippedTables().missions.GetMissionInfo()) {
    SCOPED_TRACE(id);
    ExpectPlayable(LoadMap(mission.map), mission.player_id, kTiles);
  }
}

}  // namespace
}  // namespace test
