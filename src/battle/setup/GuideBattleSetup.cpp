/*
 * Describes the starting situations of the guided battles as plain data and turns their players
 * into entry records. The players build on each other: Novice is the base, Pupil adds soldier
 * buttons, and Rival adds a name, a portrait and a King's level. The lessons combine these, and
 * guide_data gathers them in one table. GetGuidePlayerData makes fresh records from an entry, lays
 * the user's identity and army over the first, and gives the last of several records its units.
 */
#include "battle/setup/GuideBattleSetup.h"

#include <map>
#include "battle/setup/ArmyRecords.h"

#include "battle/core/Players.h"
#include "protocol/pb/BattleProto.pb.h"
#include "rules/GameTables.h"

namespace battle {
namespace {

// Both sides start from this one hero and one skill, so a change here reaches the pupils, the
// rivals and the mission defaults.
GuidePlayer Novice() {
  return {.heroProto = {{.id = 1, .hid = 110, .star = 1, .halo_skill = 1}},
          .skillProto = {{.id = 1, .skill_id = 2004, .star = 1}}};
}

GuidePlayer Pupil() {
  GuidePlayer player = Novice();
  player.units.assign(kStartingUnits.begin(), kStartingUnits.end());
  return player;
}

// A kingLevel of 0 leaves the King as placed, since BuildGuideWorld skips the upgrades.
GuidePlayer Rival(int kingLevel = 0) {
  GuidePlayer player = Novice();
  player.image_id = 2;
  player.name = "你的劲敌";
  player.kingLevel = kingLevel;
  return player;
}

// The one setup that names its own map. Its army also stays as written here when a user is given.
GuideBattleSetup DebugBattle() {
  const GuidePlayer player{.name = "指挥官",
                           .map_id = 50003,
                           .heroProto = {{.id = 1,
                                          .hid = 120,
                                          .star = 5,
                                          .halo_skill = 1,
                                          .passive_skill = 2,
                                          .active_skill = 3}},
                           .skillProto = {{1, 2031, 5},
                                          {2, 2036, 3},
                                          {3, 2018, 1},
                                          {4, 2029, 5},
                                          {5, 2010, 5},
                                          {6, 2020, 5},
                                          {7, 2028, 5}},
                           .units = {1410, 1003, 1405, 1008, 1208, 1014}};
  return {.coin = 10000,
          .wood = 10000,
          .power = 3000,
          .tech = 1,
          .farmer = 1,
          .startWave = 6,
          .playerData = {player}};
}

// Building, upgrading and the hero, with nobody on the other side.
GuideBattleSetup FirstLesson() {
  // The other side stays empty because playerData has a single entry, and BuildGuide builds one
  // world for each.
  return {.coin = 400,
          .wood = 1000,
          .tech = 1,
          .farmer = 1,
          .hideUI = {"Button_monster", "Button_refresh", "Button_tech", "Button_hero",
                     "Node_display", "CoinLabelNode", "WoodLabelNode"},
          .playerData = {Pupil()}};
}

// Farmers, tech and sending monsters, in a battle that is well under way.
GuideBattleSetup SecondLesson() {
  GuidePlayer pupil = Pupil();
  // Each pair is an id and a build tile: hero 110 on tile 18. Tiles are counted for each player,
  // so the rival's hero can have the same number.
  pupil.herosInBattle = {{110, 18}};
  pupil.unitsInBattle = {{1010, 16}, {1010, 17}, {1010, 19}, {1010, 20}, {1015, 22}, {1015, 24}};
  GuidePlayer rival = Rival();
  rival.herosInBattle = {{110, 18}};
  rival.unitsInBattle = {{1212, 23}, {1103, 17}, {1103, 19}};
  return {
      .coin = 1000,
      .wood = 1000,
      .power = 2425,
      .tech = 1,
      .farmer = 6,
      .startWave = 8,
      .cameraPos = {1900, 750},
      .hideUI = {"Button_monster", "Button_refresh", "Button_tech", "Button_hero", "WoodLabelNode"},
      .playerData = {pupil, rival}};
}

// A whole battle against a rival who copies every move.
GuideBattleSetup ThirdLesson() {
  return {.coin = 1000,
          .wood = 1000,
          .tech = 1,
          .farmer = 1,
          .hideUI = {"Button_refresh"},
          .bCopyOp = true,
          .playerData = {Pupil(), Rival()}};
}

// The trials differ only in these two numbers: 105 gives the rival units of level 30 and a King
// with 5 upgrades of each kind. The units get their level in GetGuidePlayerData, the King in
// BuildGuideWorld.
GuideBattleSetup MirrorTrial(int unitLevel, int kingLevel) {
  return {.coin = 400,
          .wood = 100,
          .tech = 1,
          .farmer = 1,
          .unitLevel = unitLevel,
          .bCopyOp = true,
          .bShowStart = true,
          .playerData = {Pupil(), Rival(kingLevel)}};
}

// What already stands on the map and the King's level are not in the record; BuildGuideWorld takes
// them from the setup.
war::BattleArenaProto MakeRecord(const GuidePlayer& player) {
  war::BattleArenaProto record;
  record.set_image_id(player.image_id);
  record.set_name(player.name);
  if (player.map_id) record.set_map_id(*player.map_id);
  for (const auto& hero : player.heroProto) *record.add_heroproto() = MakeHeroProto(hero);
  for (const auto& skill : player.skillProto) *record.add_skillproto() = MakeSkillProto(skill);
  return record;
}

}  // namespace

const GuideBattleSetup* guide_data(int missionId) {
  // Built once, at the first call, and constant from then on, so the pointers handed out stay
  // valid while the program runs.
  static const std::map<int, GuideBattleSetup> kSetups{
      {kDebugGuideId, DebugBattle()},
      {kMissionDefaultsGuideId, {.coin = 400, .wood = 100, .playerData = {Novice()}}},
      {101, FirstLesson()},
      {102, SecondLesson()},
      {103, ThirdLesson()},
      {104, MirrorTrial(1, 0)},
      {105, MirrorTrial(30, 5)},
      {106, MirrorTrial(100, 10)},
  };
  return qz::FindIn(kSetups, missionId);
}

std::vector<war::BattleArenaProto> GetGuidePlayerData(int missionId,
                                                      const war::BattleArenaProto* user,
                                                      const qz::GameTables& tables) {
  const GuideBattleSetup* setup = guide_data(missionId);
  if (!setup) return {};
  std::vector<war::BattleArenaProto> records;
  for (const GuidePlayer& player : setup->playerData) records.push_back(MakeRecord(player));

  if (user) {
    // Relies on each setup in the table having at least one player.
    records.front().set_image_id(user->image_id());
    records.front().set_name(user->name());
    if (missionId != kDebugGuideId) CopyArmy(*user, records.front());
  }
  // With a single record, back() would be the user's own, and the units meant for the rival would
  // land there.
  if (records.size() > 1) {
    for (const int unitId : tables.strong.GetAllUnitId()) {
      war::RoleProto& unit = *records.back().add_roleproto();
      unit.set_role_id(unitId);
      // One level for all of them: 30 in setup 105, and 1 where a setup names none.
      unit.set_level(setup->unitLevel);
    }
  }
  return records;
}

}  // namespace battle
