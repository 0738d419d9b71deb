/*
 * Sorts the map's named objects into build tiles, farm spots and the places of each world, then
 * answers questions about them by player, index, point or world. The constructor does all the
 * reading; afterwards SetTroopTileInUse marks tiles as taken or free, and the CheckPosCanTroop
 * overloads report that state.
 */
#include "battle/map/GameMap.h"

#include <cmath>

#include "rules/Lookup.h"
#include "rules/Players.h"

namespace battle {
namespace {

// A tile answers this far beyond its right and upper edge.
constexpr double kTouchMargin = 5;

// Spreads the waiting monsters over their area.
constexpr qz::Point kScatterRate{54, 74};
constexpr qz::Point kScatterOffset{7, 15};

qz::Rect TouchBoxOf(const TroopTile& tile) {
  constexpr double kSide = TroopTile::kSize + kTouchMargin;
  return {tile.centre.x - TroopTile::kSize / 2, tile.centre.y - TroopTile::kSize / 2, kSide, kSide};
}

// A length of zero must not reach fmod, which would give NaN; the offset is then 0.
double Wrap(double value, double length) { return length > 0 ? std::fmod(value, length) : 0; }

}  // namespace

// The base takes over `tiles` first, so the objects are read from the base and not from the
// emptied parameter.
GameMap::GameMap(TileMap tiles) : TileMap(std::move(tiles)) {
  for (const MapObject& object : GetObjects()) Read(object);
}

// For builders and diggings `worldType` serves as the player id, the key that the lookups use, so
// it is not limited to 1 and -1. The other objects belong to a world, and the test on the absolute
// value keeps any other number out of the cast. A second tile or spot with the same player and
// index replaces the first.
void GameMap::Read(const MapObject& object) {
  const qz::Point corner{object.rect.x, object.rect.y};
  if (object.name == "builder") {
    const qz::Point centre = corner + qz::Point{TroopTile::kSize, TroopTile::kSize} / 2;
    vTroopPos_[object.worldType][object.index] = {centre};
  } else if (object.name == "diggings") {
    vFarmRect_[object.worldType][object.index] = {corner, object.dir};
  } else if (std::abs(object.worldType) == 1) {
    ReadWorldPlace(object, places_[static_cast<qz::WorldType>(object.worldType)]);
  }
}

// Born points and tips add up in the order of the map's objects; for the other places the last
// object read wins. Unknown names are ignored.
void GameMap::ReadWorldPlace(const MapObject& object, WorldPlaces& places) {
  const qz::Point point{object.rect.x, object.rect.y};
  if (object.name == "born") {
    places.born.push_back(point);
  } else if (object.name == "tip") {
    places.tips.push_back({point, object.dir});
  } else if (object.name == "king") {
    places.king = point;
  } else if (object.name == "buy_born") {
    places.waitingArea = object.rect;
  } else if (object.name == "billboard") {
    places.billboard = point;
  }
}

const std::map<int, TroopTile>& GameMap::GetTroopTiles(int playerId) const {
  static const std::map<int, TroopTile> kNone;
  const auto* tiles = qz::FindIn(vTroopPos_, playerId);
  return tiles ? *tiles : kNone;
}

const TroopTile* GameMap::FindTroopTile(int playerId, int index) const {
  return qz::FindIn(GetTroopTiles(playerId), index);
}

TroopCheck GameMap::CheckPosCanTroop(int playerId, int index) const {
  const TroopTile* tile = FindTroopTile(playerId, index);
  if (!tile) return {qz::ErrorCode::POS_INVALID};
  return {tile->actorTag ? qz::ErrorCode::POS_USED : qz::ErrorCode::SUCCESS, index};
}

TroopCheck GameMap::CheckPosCanTroop(int playerId, qz::Point mapPoint) const {
  // Stops at the first index that has no tile, so a player's tiles must be numbered from 1 without
  // a gap: of tiles 1, 2 and 4, a point never finds 4. Where touch boxes overlap, the lower index
  // wins.
  for (int index = 1; const TroopTile* tile = FindTroopTile(playerId, index); ++index) {
    if (TouchBoxOf(*tile).Contains(mapPoint)) return CheckPosCanTroop(playerId, index);
  }
  return {qz::ErrorCode::POS_INVALID};
}

std::optional<qz::Point> GameMap::GetTroopTilePos(int playerId, int index) const {
  const TroopTile* tile = FindTroopTile(playerId, index);
  return tile ? std::optional(tile->centre) : std::nullopt;
}

std::optional<int> GameMap::GetActorTagInTile(int playerId, int index) const {
  const TroopTile* tile = FindTroopTile(playerId, index);
  return tile ? tile->actorTag : std::nullopt;
}

void GameMap::SetTroopTileInUse(int playerId, int index, std::optional<int> actorTag) {
  // The lookup comes first because indexing the maps with an unknown player or tile would create
  // an empty tile there.
  if (FindTroopTile(playerId, index)) vTroopPos_[playerId][index].actorTag = actorTag;
}

std::optional<MapSpot> GameMap::GetFarmerPos(int playerId, int farmNum) const {
  const auto* spots = qz::FindIn(vFarmRect_, playerId);
  // Spots are numbered from 1 and used in rotation: with three of them, farmNum 0 and 3 both give
  // spot 1, and 4 gives spot 2. Read creates a player's entry together with its first spot, so the
  // divisor is not zero.
  const MapSpot* spot = spots ? qz::FindIn(*spots, farmNum % std::ssize(*spots) + 1) : nullptr;
  return spot ? std::optional(*spot) : std::nullopt;
}

// The place depends on the clock alone, so equal times give equal places. At 10 seconds the
// scatter is (547, 755), which in an area of 200 by 100 wraps to (147, 55) from its corner.
qz::Point GameMap::GetBuyMonsterPos(qz::WorldType world, double clockSeconds) const {
  const qz::Rect& area = places_[world].waitingArea;
  const qz::Point scatter = kScatterRate * clockSeconds + kScatterOffset;
  return {area.x + Wrap(scatter.x, area.width), area.y + Wrap(scatter.y, area.height)};
}

std::optional<qz::Point> GameMap::GetHighlightPos(qz::MapMoveType type,
                                                  qz::WorldType ownWorld) const {
  switch (type) {
    case qz::MapMoveType::Home:
      return places_[ownWorld].king;
    case qz::MapMoveType::EnemyHome:
      return places_[qz::GetOtherWorld(ownWorld)].king;
    case qz::MapMoveType::Center:
      return qz::Point{GetPiexlSize().width, GetPiexlSize().height} / 2;
    default:
      return std::nullopt;
  }
}

}  // namespace battle
