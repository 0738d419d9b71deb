// What the game is shown of a record. Tasks and achievements are not stored: they follow from the
// counted deeds and the tables, so new rows need no change to saved games.
#pragma once

#include <vector>

#include "protocol/pb/AchievementProto.pb.h"
#include "protocol/pb/ItemProto.pb.h"
#include "protocol/pb/TaskProto.pb.h"
#include "rules/GameTables.h"
#include "server/pb/PlayerRecord.pb.h"

namespace server {

template <typename Message>
using Repeated = google::protobuf::RepeatedPtrField<Message>;

war::AchievementProto ViewAchievement(const PlayerRecord& record, const qz::AchievementInfo& info);
war::TaskProto ViewTask(const PlayerRecord& record, const qz::TaskInfo& info);

Repeated<war::AchievementProto> ViewAchievements(const PlayerRecord& record,
                                                 const qz::GameTables& tables);
Repeated<war::TaskProto> ViewTasks(const PlayerRecord& record, const qz::GameTables& tables);
Repeated<war::ItemProto> ViewItems(const std::vector<qz::ItemAmount>& items);
Repeated<war::ItemProto> ViewWallet(const PlayerRecord& record);
war::PayArenaResponse ViewArena(const PlayerRecord& record);

// Answers the tables' unlock rules from a record.
class RecordProgress final : public qz::PlayerProgress {
 public:
  RecordProgress(const PlayerRecord& record, const qz::GameTables& tables)
      : record_(record), tables_(tables) {}

  bool IsMissionCleared(int missionId) const override;
  bool OwnsUnit(int unitId) const override;
  bool IsAchieveReached(int achievementId) const override;

 private:
  const PlayerRecord& record_;
  const qz::GameTables& tables_;
};

}  // namespace server
