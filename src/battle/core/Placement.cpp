/*
 * Creates an actor through the ActorManager of its world, gives it a position, and then adds it to
 * the map. Players' soldiers, altars and heroes share PlaceOnTile, which also books the build tile
 * under the actor's tag; FindTroopOnTile goes back from that tag to the actor. Kings take their
 * place from the map, while monsters get theirs from the caller.
 */
#include "battle/core/Placement.h"

#include "battle/GameDataManager.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/Hero.h"
#include "battle/actor/HeroAltar.h"
#include "battle/actor/King.h"
#include "battle/actor/Monster.h"
#include "battle/actor/Soldier.h"
#include "rules/Players.h"

namespace battle {
namespace {

using qz::ActorType;

ActorBase* PlaceOnTile(GameDataManager& battle, int playerId, int tile, ActorType type, int id,
                       const qz::ActorInfo* info) {
  // Looked up before anything is created, so that a missing place leaves no actor behind.
  const std::optional<qz::Point> centre = battle.gameMap.GetTroopTilePos(playerId, tile);
  if (!centre) return nullptr;
  ActorManager& world = battle.ActorMng(qz::GetWorldByPlayerId(playerId));
  ActorBase* actor = world.CreateActor(type, id, qz::GroupType::Self, info, playerId);
  if (!actor) return nullptr;

  actor->SetTroopTileId(tile);
  actor->SetPosition(*centre);
  // Position and final target start as the same point, the tile's centre.
  if (Actor* fighter = actor->AsActor()) fighter->SetFinalTargetPos(*centre);
  actor->AddToMap();
  battle.gameMap.SetTroopTileInUse(playerId, tile, actor->GetTag());
  return actor;
}

}  // namespace

King* PlaceKing(GameDataManager& battle, qz::WorldType world) {
  const std::optional<qz::Point> place = battle.gameMap.GetPlaces(world).king;
  if (!place) return nullptr;
  auto* king = static_cast<King*>(
      battle.ActorMng(world).CreateActor(ActorType::King, qz::kKingId, qz::GroupType::Self));
  if (!king) return nullptr;

  if (battle.gameLimit.contains(qz::GameLimit::WeakKing)) king->Weaken();
  king->SetPosition(*place);
  king->AddToMap();
  return king;
}

Soldier* PlaceSoldier(GameDataManager& battle, int playerId, int tile, int unitId,
                      const qz::ActorInfo* info) {
  // The cast relies on CreateActor making a Soldier for ActorType::Soldier, so the type passed and
  // the class cast to must change together.
  return static_cast<Soldier*>(
      PlaceOnTile(battle, playerId, tile, ActorType::Soldier, unitId, info));
}

HeroAltar* PlaceHeroAltar(GameDataManager& battle, int playerId, int tile) {
  return static_cast<HeroAltar*>(
      PlaceOnTile(battle, playerId, tile, ActorType::HeroAltar, 0, nullptr));
}

Hero* PlaceHero(GameDataManager& battle, int playerId, int tile, int heroId) {
  // A hero that the player does not own does not end the call here: CreateActor is then given null
  // for the info.
  const BattleHeroData* owned = battle.players.GetHeroData(playerId, heroId);
  const qz::ActorInfo* info = owned ? &owned->info : nullptr;
  return static_cast<Hero*>(PlaceOnTile(battle, playerId, tile, ActorType::Hero, heroId, info));
}

Troop* FindTroopOnTile(const GameDataManager& battle, int playerId, int tile) {
  const ActorManager& world = battle.ActorMng(qz::GetWorldByPlayerId(playerId));
  return Troop::From(world.FindActorByTag(battle.gameMap.GetActorTagInTile(playerId, tile)));
}

Monster* PlaceMonster(GameDataManager& battle, qz::WorldType world, int monsterId, qz::Point at,
                      Strength strength) {
  ActorManager& actors = battle.ActorMng(world);
  auto* monster = static_cast<Monster*>(
      actors.CreateActor(ActorType::Monster, monsterId, qz::GroupType::Enemy));
  if (!monster) return nullptr;

  if (strength == Strength::ByDifficulty) monster->UpdateDataByDiff();
  // Takes the starting point as an argument, since the monster's position is set only afterwards.
  actors.CreatePathForMonster(*monster, at);
  monster->SetPosition(at);
  monster->AddToMap();
  return monster;
}

}  // namespace battle
