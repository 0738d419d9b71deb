// The round of a wave: preparation, spawning in ticks, and fighting until every world is clear.
#pragma once

#include <optional>
#include <vector>

#include "battle/Sides.h"
#include "battle/core/Placement.h"
#include "rules/tables/MissionInfo.h"

namespace battle {

class GameDataManager;
class StateHasher;

class WaveClock {
 public:
  explicit WaveClock(GameDataManager& battle);

  // --- Setting up ---

  void SetMonsterPlan(std::vector<qz::MonsterPlanEntry> plan) { vMonsterPlan_ = std::move(plan); }
  // Both, unless this says otherwise.
  void SetPlayingWorlds(std::vector<qz::WorldType> worlds) { playingWorlds_ = std::move(worlds); }
  void SetCurWave(int wave) { iCurWave_ = wave; }
  // The current wave is under way, with every monster out.
  void StartInBattle();
  // Brings the units back, and pools the coming monsters and their shots.
  void PrepareNextWave();

  // --- Reading ---

  // 0 before the first wave. During a preparation, the wave just cleared.
  int GetCurWave() const { return iCurWave_; }
  // The wave that is being prepared or fought.
  int GetUpcomingWave() const { return iCurWave_ + (bIsPreparing_ ? 1 : 0); }
  bool IsPreparing() const { return bIsPreparing_; }
  bool IsSpawnAll() const { return bSpawnAll_; }
  // Seconds left of the preparation, or until the next spawn tick.
  double GetTimeInterval() const { return iTimeInterval_; }
  // Waves count from 1; null beyond the plan.
  const qz::MonsterPlanEntry* GetMonsterPlan(int wave) const;
  const qz::MonsterPlan& GetMonsterPlan() const { return vMonsterPlan_; }
  int GetWaveCount() const { return static_cast<int>(vMonsterPlan_.size()); }
  const std::vector<qz::WorldType>& GetPlayingWorlds() const { return playingWorlds_; }
  // The coins that a player gets for clearing a wave.
  double GetWaveReward(int wave, int playerId) const;

  // --- Running ---

  void Update(double dt);
  // Offline only: leaves at most three seconds of the preparation.
  void CallMonsterEarly();
  // Offline only, for triggers: sets the clock, forwards or back.
  void SetTimeInterval(double seconds);
  // The monster follows those of the plan into the world opposite the buyer's.
  void AddBuyMonster(int monsterId, qz::WorldType buyerWorld);
  // Clears the world if the last monster is out and none of its enemies is left.
  void CheckMonsterClear(qz::WorldType world);

  void Hash(StateHasher& hasher) const;

 private:
  struct BoughtMonster {
    int monster_id;
    bool spawned = false;
  };

  void StartWave();
  void SpawnMonster();
  void SpawnPlanMonsters(const qz::MonsterPlanEntry& plan, int firstPoint);
  // False when there was none left.
  bool SpawnBoughtMonsters(int firstPoint);
  // `point` counts from 0 and wraps around the spawn points of the world.
  void Spawn(int monsterId, qz::WorldType world, int point, Strength strength);
  void FinishSpawning();
  void ShowBoughtMonster(int monsterId, qz::WorldType buyerWorld);
  void SetMonsterClear(qz::WorldType world);
  void EndWave();
  void PayWave();
  void PrepareShots(const qz::MonsterPlanEntry& plan);
  bool IsPlaying(qz::WorldType world) const;

  GameDataManager& battle_;
  std::vector<qz::MonsterPlanEntry> vMonsterPlan_;
  std::vector<qz::WorldType> playingWorlds_{qz::WorldType::Left, qz::WorldType::Right};
  double iTimeInterval_;
  bool bIsPreparing_ = true;
  bool bSpawnAll_ = false;
  int iCurWave_ = 0;
  int iCurCount_ = 0;      // plan monsters spawned into each world
  int iCurCountMerc_ = 0;  // the place reached in both lists of bought monsters
  PerWorld<std::vector<BoughtMonster>> vBuyMonster_;  // by the world they will enter
  PerWorld<bool> cleared_;
  std::optional<int> prepareEffectId_;
};

}  // namespace battle
