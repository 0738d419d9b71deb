/*
 * Turns the battle tables into wave plans, tech levels, missions and skins, then decides from a
 * player's progress what is open. Missions are stored twice: whole by id, and as ids by mode and
 * chapter. The order of ids within a chapter carries meaning, because the unlock rule for harder
 * modes picks the chapter's last mission by position.
 */
#include "rules/tables/MissionInfoManager.h"

#include "rules/Text.h"
#include "rules/enums/ItemEnums.h"
#include "rules/tables/TableSource.h"

namespace qz {
namespace {

// The rows with the ids 1, 2, 3 ... up to the first gap.
template <typename Row>
std::vector<Row> ToSequence(const std::map<int, Row>& table) {
  // Position n holds the row with id n, which lets a level serve directly as a position. With the
  // ids 1, 2 and 4, only the first two rows are kept and GetMaxTech would give 2.
  std::vector<Row> sequence;
  for (int id = 1; table.contains(id); ++id) sequence.push_back(table.at(id));
  return sequence;
}

MonsterPlanEntry ReadWave(const CsvRow& row) {
  return {.id = row.Int("id"),
          .monster_id = row.Int("monster_id"),
          .monster_num = row.Int("monster_num"),
          .monster_comat = row.Int("monster_comat"),
          .reward = row.Int("reward")};
}

TechInfo ReadTech(const CsvRow& row) {
  return {row.Int("id"), row.Int("gold"), row.Int("wood"), row.Int("power")};
}

// "monster#count#strength#reward" entries joined by "|".
MonsterPlan ParsePlan(std::string_view text) {
  MonsterPlan plan;
  if (text.empty()) return plan;
  for (const std::string_view entry : Split(text, '|')) {
    std::vector<int> numbers = SplitIntegers(entry);
    // Missing numbers become 0 and surplus ones are dropped: "7#10#300" is monster 7, 10 per
    // world, strength 300 and no reward.
    numbers.resize(4);
    // The wave number comes from the place in the text, so the second entry is wave 2. It must be
    // taken before the push, while size still counts the earlier waves.
    const int wave = static_cast<int>(plan.size()) + 1;
    plan.push_back({wave, numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  return plan;
}

std::optional<Point> ParsePoint(std::string_view text) {
  const std::vector<double> numbers = SplitNumbers(text);
  // Fewer than two numbers means no point at all, rather than one at 0,0; numbers past the second
  // are ignored.
  if (numbers.size() < 2) return std::nullopt;
  return Point{numbers[0], numbers[1]};
}

MissionInfo ReadMission(const CsvRow& row) {
  MissionInfo mission{.id = row.Int("id"),
                      .name = row.Text("name"),
                      .text = row.Text("text"),
                      .mode = row.Int("mode"),
                      .chapter = row.Int("chapter"),
                      .mini_map = row.Text("mini_map"),
                      .map = row.Text("map"),
                      .player_id = row.Int("player_id", 1),
                      .difficult = row.Number("difficult", 1),
                      .gold = row.Int("gold"),
                      .wood = row.Int("wood"),
                      .exp = row.Int("exp"),
                      .award = ParseItemPairs(row.Text("award")),
                      .units = row.Ints("units"),
                      .camera_dot = ParsePoint(row.Text("camera_dot")),
                      .monster_plan = ParsePlan(row.Text("monster_plan")),
                      .unlock_mission = row.Int("unlock_mission")};
  // Put in front of the pairs from the cell, as readers of award expect the experience first. It
  // is added even when exp is 0, so the first entry is there for every mission.
  mission.award.insert(mission.award.begin(), {ItemID::Exp, mission.exp});
  for (const int limit : row.Ints("limit")) mission.limit.push_back(static_cast<GameLimit>(limit));
  return mission;
}

MapSkinInfo ReadSkin(const CsvRow& row) {
  MapSkinInfo skin{.id = row.Int("id"),
                   .item_id = row.Int("item_id"),
                   .type = row.Enum<BattleKind>("type"),
                   .name = row.Text("name"),
                   .desc = row.Text("desc"),
                   .mini_map = row.Text("mini_map"),
                   .access = row.Int("access"),
                   .access_desc = row.Text("access_desc"),
                   .skill_id = row.Ints("skill_id")};
  // A 0 in the cell stands for no skill. Dropping it turns a list of 0 and 12 into just 12, and a
  // lone 0 into an empty list.
  std::erase(skin.skill_id, 0);
  return skin;
}

}  // namespace

MissionInfoManager::MissionInfoManager(TableSource& source)
    : waves_(ToSequence(source.ReadTable("mission.csv", ReadWave))),
      techLevels_(ToSequence(source.ReadTable("science.csv", ReadTech))) {
  LoadMissions(source);
  // Keyed by item_id instead of the skin's own id, because GetMapSkinInfo is asked with the item.
  skins_ = source.ReadTable("map_skin.csv", ReadSkin, "item_id");
}

void MissionInfoManager::LoadMissions(TableSource& source) {
  const std::string file = "mission_pve.csv";
  for (const CsvRow& row : source.ReadKeyedRows(file)) {
    const MissionInfo mission = ReadMission(row);
    // The mode is a position from 1, so mode 1 is the first element of the array.
    Chapters* chapters = AtPosition(chapters_, mission.mode);
    // Tested before anything is stored, so a rejected row enters neither the chapters nor
    // missions_ and the two stay in step.
    if (!chapters) {
      source.Report(file, row, "has a mode outside 1 to 3");
      continue;
    }
    (*chapters)[mission.chapter].push_back(mission.id);
    missions_[mission.id] = mission;
  }
}

const MissionInfoManager::Chapters& MissionInfoManager::GetChapterInfo(int mode) const {
  // The function returns a reference, so the empty result has to outlive the call.
  static const Chapters kNoChapters;
  const Chapters* chapters = AtPosition(chapters_, mode);
  return chapters ? *chapters : kNoChapters;
}

UnlockResult MissionInfoManager::IsMissionUnlock(const PlayerProgress& player,
                                                 int missionId) const {
  // The first failing test decides the code: an unknown mission, then the mission to be cleared
  // before it, then the units.
  const MissionInfo* mission = GetMissionInfo(missionId);
  if (!mission) return {ErrorCode::MISSION_LOCKED};
  if (mission->unlock_mission != 0 && !player.IsMissionCleared(mission->unlock_mission)) {
    return {ErrorCode::PRE_MISSION_LOCKED};
  }
  // Counts from 1 so that the caller can name the missing unit. With units 12, 15 and 9 and only
  // 12 owned, the result is UNIT_LOCKED with position 2.
  int position = 0;
  for (const int unitId : mission->units) {
    ++position;
    if (!player.OwnsUnit(unitId)) return {ErrorCode::UNIT_LOCKED, position};
  }
  return {};
}

UnlockResult MissionInfoManager::IsChapterUnlock(const PlayerProgress& player, int chapter,
                                                 int mode) const {
  // Chapter 1 skips this test, so it is never reported as still to come.
  if (chapter != 1 && !GetChapterInfo(mode).contains(chapter)) return {ErrorCode::TO_BE_CONTINUED};
  // In the easiest mode a chapter that exists is open without conditions.
  if (mode == 1) return {};
  // A harder mode needs the same chapter finished one mode lower: chapter 3 in mode 2 asks for the
  // fourth mission listed for chapter 3 in mode 1. If that chapter is absent there or lists fewer
  // than four missions, lastMission is null and the chapter stays locked.
  const std::vector<int>* easier = FindIn(GetChapterInfo(mode - 1), chapter);
  const int* lastMission = easier ? AtPosition(*easier, kMissionsPerChapter) : nullptr;
  if (!lastMission || !player.IsMissionCleared(*lastMission)) return {ErrorCode::MISSION_LOCKED};
  return {};
}

}  // namespace qz
