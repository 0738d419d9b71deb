// Puts new actors on the map, each in the way of its kind. Every function gives null, and changes
// nothing, when the actor's row or its place is missing.
#pragma once

#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"

namespace qz {
struct ActorInfo;
}

namespace battle {

class GameDataManager;
class Hero;
class HeroAltar;
class King;
class Monster;
class Soldier;
class Troop;

King* PlaceKing(GameDataManager& battle, qz::WorldType world);

// On the player's build tile, which they take. Without `info`, the unit is at level 1.
Soldier* PlaceSoldier(GameDataManager& battle, int playerId, int tile, int unitId,
                      const qz::ActorInfo* info = nullptr);
HeroAltar* PlaceHeroAltar(GameDataManager& battle, int playerId, int tile);
Hero* PlaceHero(GameDataManager& battle, int playerId, int tile, int heroId);
// The soldier or hero that holds the tile, alive or not.
Troop* FindTroopOnTile(const GameDataManager& battle, int playerId, int tile);

// Whether the room's difficulty applies: it does to the monsters of the plan alone.
enum class Strength { OfTable, ByDifficulty };
// On its way to the world's King.
Monster* PlaceMonster(GameDataManager& battle, qz::WorldType world, int monsterId, qz::Point at,
                      Strength strength = Strength::OfTable);

}  // namespace battle
