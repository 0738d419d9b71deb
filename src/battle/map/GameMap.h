// A battle's map: the places that its objects mark, and who stands on which build tile.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/Sides.h"
#include "battle/map/TileMap.h"
#include "rules/enums/ErrorCode.h"

namespace battle {

struct TroopTile {
  static constexpr double kSize = 70;

  qz::Point centre;
  std::optional<int> actorTag;  // nothing while it is free
};

// A point with a direction: a farmer's facing, or a wave tip's arrow in steps of 45 degrees.
struct MapSpot {
  qz::Point pos;
  int dir = 0;
};

// The places of one world.
struct WorldPlaces {
  std::optional<qz::Point> king;
  std::vector<qz::Point> born;  // where monsters enter
  std::vector<MapSpot> tips;
  qz::Rect waitingArea{0, 0, 10, 10};  // of the monsters that its players have bought
  std::optional<qz::Point> billboard;  // bottom centre
};

struct TroopCheck {
  bool IsFree() const { return result == qz::ErrorCode::SUCCESS; }

  qz::ErrorCode result;  // SUCCESS, POS_USED or POS_INVALID
  int index = 0;
};

class GameMap : public TileMap {
 public:
  explicit GameMap(TileMap tiles);

  const WorldPlaces& GetPlaces(qz::WorldType world) const { return places_[world]; }

  // By index; empty for a player without any.
  const std::map<int, TroopTile>& GetTroopTiles(int playerId) const;
  TroopCheck CheckPosCanTroop(int playerId, int index) const;
  TroopCheck CheckPosCanTroop(int playerId, qz::Point mapPoint) const;
  std::optional<qz::Point> GetTroopTilePos(int playerId, int index) const;
  std::optional<int> GetActorTagInTile(int playerId, int index) const;
  // Without a tag the tile is free again. A missing tile is ignored.
  void SetTroopTileInUse(int playerId, int index, std::optional<int> actorTag);

  // Where the figure goes that joins a player's `farmNum` farmers.
  std::optional<MapSpot> GetFarmerPos(int playerId, int farmNum) const;
  // Where a bought monster waits: scattered by any clock, since it is only a figure.
  qz::Point GetBuyMonsterPos(qz::WorldType world, double clockSeconds) const;
  // The point that a camera move aims at; nothing for MapMoveType::Pos or a missing King.
  std::optional<qz::Point> GetHighlightPos(qz::MapMoveType type, qz::WorldType ownWorld) const;

 private:
  void Read(const MapObject& object);
  void ReadWorldPlace(const MapObject& object, WorldPlaces& places);
  const TroopTile* FindTroopTile(int playerId, int index) const;

  PerWorld<WorldPlaces> places_;
  std::map<int, std::map<int, TroopTile>> vTroopPos_;  // by player id and index
  std::map<int, std::map<int, MapSpot>> vFarmRect_;    // likewise
};

}  // namespace battle
