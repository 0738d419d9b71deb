// What the unlock rules need to know of a player; client and server each answer from their records.
#pragma once

namespace qz {

class PlayerProgress {
 public:
  virtual bool IsMissionCleared(int missionId) const = 0;
  virtual bool OwnsUnit(int unitId) const = 0;
  // Completed, whether or not its reward was taken.
  virtual bool IsAchieveReached(int achievementId) const = 0;

 protected:
  ~PlayerProgress() = default;
};

}  // namespace qz
