/*
 * Turns a player's record and the rule tables into the messages that the game displays. Progress
 * is counted first, capped at its target, and then turned into one of three states, so a view
 * follows the record that it is given. RecordProgress answers the unlock rules and goes through
 * the same achievement view, so a rule and the screen cannot disagree. Nothing here changes the
 * record.
 */
#include "server/player/Views.h"

#include <algorithm>

#include "server/Lists.h"
#include "server/player/Deed.h"

namespace server {
namespace {

using qz::AchieveState;
using qz::TaskState;

// The profile shows this achievement's progress as mirror trials won, which follow this battle.
constexpr int kMirrorTrialsAchievement = 145;
constexpr int kLastDungeonBattle = 103;

// For most kinds this is a count capped at the target: 12 deeds against a target of 10 give 10.
// For TutorialWon the target is a battle's id instead, so the result is all or nothing.
int ProgressOf(const PlayerRecord& record, const qz::AchievementInfo& info) {
  const auto [kind, target] = info.get_type;
  const int progress = std::min(CountIn(record.progress(), kind), target);
  if (!qz::Is(kind, Deed::TutorialWon)) return progress;
  // Must come before the next line, which would turn this progress into either the target or 0.
  if (info.id == kMirrorTrialsAchievement) return std::max(progress, kLastDungeonBattle);
  // With target 7, a won battle 7 gives 7, which passes the caller's test against the same number;
  // otherwise 0 fails it.
  return Contains(record.tutorials_won(), target) ? target : 0;
}

}  // namespace

war::AchievementProto ViewAchievement(const PlayerRecord& record, const qz::AchievementInfo& info) {
  const int progress = ProgressOf(record, info);
  AchieveState state = AchieveState::Incomplete;
  if (progress >= info.get_type.count) state = AchieveState::Completed;
  // Comes last so that a claim outranks the progress: a claimed achievement stays Received even if
  // its target is raised later.
  if (Contains(record.claimed_achievements(), info.id)) state = AchieveState::Received;

  war::AchievementProto achievement;
  achievement.set_aid(info.id);
  achievement.set_receive(qz::ToInt(state));
  achievement.set_num(progress);
  return achievement;
}

// Counts today's deeds only, not those of the whole record.
war::TaskProto ViewTask(const PlayerRecord& record, const qz::TaskInfo& info) {
  const int progress = CountIn(record.today().progress(), info.target.kind);
  TaskState state = TaskState::UnReceive;
  if (progress >= info.target.count) state = TaskState::Receiveing;
  if (Contains(record.today().claimed_tasks(), info.id)) state = TaskState::Received;

  war::TaskProto task;
  task.set_task_id(info.id);
  task.set_receive(qz::ToInt(state));
  task.set_num(std::min(progress, info.target.count));
  return task;
}

Repeated<war::AchievementProto> ViewAchievements(const PlayerRecord& record,
                                                 const qz::GameTables& tables) {
  Repeated<war::AchievementProto> achievements;
  for (const auto& [id, info] : tables.achievements.GetInfos()) {
    achievements.Add(ViewAchievement(record, info));
  }
  return achievements;
}

Repeated<war::TaskProto> ViewTasks(const PlayerRecord& record, const qz::GameTables& tables) {
  Repeated<war::TaskProto> tasks;
  for (const auto& [id, info] : tables.tasks.GetTaskInfos()) tasks.Add(ViewTask(record, info));
  return tasks;
}

Repeated<war::ItemProto> ViewItems(const std::vector<qz::ItemAmount>& items) {
  Repeated<war::ItemProto> list;
  for (const auto& [itemId, num] : items) {
    war::ItemProto& item = *list.Add();
    item.set_item_id(itemId);
    item.set_num(num);
  }
  return list;
}

Repeated<war::ItemProto> ViewWallet(const PlayerRecord& record) {
  std::vector<qz::ItemAmount> items;
  for (const auto& [itemId, num] : record.items()) items.push_back({itemId, num});
  // A protobuf map has no fixed order, so sorting by id makes equal wallets give equal lists.
  std::ranges::sort(items, {}, &qz::ItemAmount::itemId);
  return ViewItems(items);
}

war::PayArenaResponse ViewArena(const PlayerRecord& record) {
  const ArenaRun& run = record.arena();
  // A short or empty lineup is filled up with zeros, so that the six reads below stay within the
  // vector.
  std::vector<int> lineup(run.lineup().begin(), run.lineup().end());
  lineup.resize(qz::kUnitSlots);

  war::PayArenaResponse response;
  war::PayArenaProto& arena = *response.mutable_payarena();
  arena.set_postion1(lineup[0]);
  arena.set_postion2(lineup[1]);
  arena.set_postion3(lineup[2]);
  arena.set_postion4(lineup[3]);
  arena.set_postion5(lineup[4]);
  arena.set_postion6(lineup[5]);
  arena.set_win(run.win());
  arena.set_lost(run.lost());
  // The best run comes from the counted deeds, not from the run at hand.
  arena.set_max_win(CountIn(record.progress(), qz::ToInt(Deed::BestArenaRun)));
  return response;
}

bool RecordProgress::IsMissionCleared(int missionId) const {
  return Contains(record_.missions_cleared(), missionId);
}

bool RecordProgress::OwnsUnit(int unitId) const {
  return FindBy(record_.units(), &war::RoleProto::role_id, unitId) != nullptr;
}

// A completed achievement counts even before its reward is claimed; an id that the tables lack
// counts as not reached.
bool RecordProgress::IsAchieveReached(int achievementId) const {
  const qz::AchievementInfo* info = tables_.achievements.GetInfo(achievementId);
  return info && !qz::Is(ViewAchievement(record_, *info).receive(), AchieveState::Incomplete);
}

}  // namespace server
