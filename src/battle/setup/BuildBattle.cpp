// What stands on the map when a battle begins, for each kind of room.
#include "battle/GameDataManager.h"
#include "battle/actor/King.h"
#include "battle/core/Placement.h"
#include "battle/setup/GuideBattleSetup.h"
#include "battle/setup/LoadBattle.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace battle {
namespace {

void BuildMatch(GameDataManager& battle) {
  for (const qz::WorldType world : battle.waves.GetPlayingWorlds()) PlaceKing(battle, world);
  battle.waves.PrepareNextWave();
}

void BuildMission(GameDataManager& battle, const qz::MissionInfo& mission) {
  // Only the tech level and the farmers are taken from this setup; its coin and wood give way to
  // the mission's own.
  const GuideBattleSetup& defaults = *guide_data(kMissionDefaultsGuideId);
  PlayerBattleData& own = battle.economy[*battle.room.playerId];
  own.techLvl = defaults.tech;
  own.farmNum = defaults.farmer;
  own.coinNum = mission.gold;
  own.woodNum = mission.wood;
  battle.gameLimit.insert(mission.limit.begin(), mission.limit.end());
  BuildMatch(battle);
}

void BuildGuideWorld(GameDataManager& battle, const GuidePlayer& player, int playerId) {
  const qz::WorldType world = qz::GetWorldByPlayerId(playerId);
  King* king = PlaceKing(battle, world);
  // Without a King there is nothing to upgrade. A kingLevel of 5 is applied to each of the three
  // properties.
  if (king && player.kingLevel > 0) {
    for (const auto property : {qz::Property::Atk, qz::Property::Recovery, qz::Property::HP}) {
      king->LevelUp(property, player.kingLevel);
    }
  }
  for (const auto& hero : player.herosInBattle) PlaceHero(battle, playerId, hero.pos, hero.id);
  for (const auto& unit : player.unitsInBattle) PlaceSoldier(battle, playerId, unit.pos, unit.id);
  for (const auto& monster : player.monstersInBattle) {
    PlaceMonster(battle, world, monster.id, monster.pos);
  }
  // Comes after the monsters are placed, so the check runs with them on the field.
  battle.waves.CheckMonsterClear(world);
}

void BuildGuide(GameDataManager& battle, const GuideBattleSetup& setup) {
  PlayerBattleData& own = battle.economy[*battle.room.playerId];
  own.coinNum = setup.coin;
  own.woodNum = setup.wood;
  own.iTotalPower = setup.power;
  own.techLvl = setup.tech;
  // A setup without farmers keeps the number that the economy already holds, whereas the values
  // above are overwritten even by 0.
  if (setup.farmer > 0) own.farmNum = setup.farmer;

  // The Kings take tag 1 whenever they come, so the monsters can be pooled first.
  battle.waves.SetCurWave(setup.startWave);
  if (setup.bInBattle) {
    battle.waves.StartInBattle();
  } else {
    // Relies on SetCurWave having run, since startWave is the wave just cleared.
    battle.waves.PrepareNextWave();
  }
  // Player ids count from 1 and the list from 0. A world without an entry is not built: the first
  // lesson has one entry, so only player 1 gets a King.
  for (int playerId = 1; playerId <= std::ssize(setup.playerData); ++playerId) {
    BuildGuideWorld(battle, setup.playerData[playerId - 1], playerId);
  }
}

}  // namespace

// Pooled shots keep what they draw when they are built, so the building is seeded too.
void BuildBattle(GameDataManager& battle) {
  const BattleInitParams& room = battle.room;
  battle.SeedForStart();
  if (room.roomType == qz::RoomType::Guide) {
    // The setup, like the mission below, is used without a check, so the room must name one that
    // exists.
    BuildGuide(battle, *guide_data(room.missionId));
  } else if (room.roomType == qz::RoomType::Mission) {
    BuildMission(battle, *battle.tables().missions.GetMissionInfo(room.missionId));
  } else {
    BuildMatch(battle);
  }
  // Seeds again, so that the numbers drawn during the battle do not depend on how many the
  // building used up.
  battle.SeedForStart();
}

}  // namespace battle
