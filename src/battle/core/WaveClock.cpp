/*
 * Runs the waves from one countdown, iTimeInterval_, which measures first the preparation and then
 * the gaps between spawn ticks. StartWave opens a wave, SpawnMonster sends the planned monsters
 * and then the bought ones, and FinishSpawning closes the stream. From then on CheckMonsterClear
 * can mark a world as cleared, and once all playing worlds are, EndWave returns to preparation and
 * pays for the wave.
 */
#include "battle/core/WaveClock.h"

#include <algorithm>

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/TriggerEvent.h"
#include "battle/actor/ActorManager.h"
#include "battle/core/Placement.h"
#include "battle/effect/EffectManager.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace battle {
namespace {

using qz::ConditionType;

constexpr int kMonstersPerTick = 5;  // in each world
constexpr int kShotsPerMonster = 4;
constexpr double kEarlyCallSeconds = 3;

}  // namespace

WaveClock::WaveClock(GameDataManager& battle)
    : battle_(battle), iTimeInterval_(battle.constants.INIT_PREPARE_TIME) {}

const qz::MonsterPlanEntry* WaveClock::GetMonsterPlan(int wave) const {
  return qz::AtPosition(vMonsterPlan_, wave);
}

double WaveClock::GetWaveReward(int wave, int playerId) const {
  const qz::MonsterPlanEntry* plan = GetMonsterPlan(wave);
  // With a reward of 50 and an income of 12 the player gets 62; a wave without a plan still gives
  // the 12.
  return (plan ? plan->reward : 0) + battle_.economy[playerId].iCoinReward;
}

bool WaveClock::IsPlaying(qz::WorldType world) const {
  return std::ranges::count(playingWorlds_, world) > 0;
}

void WaveClock::StartInBattle() {
  // With the flags set like this, Update neither starts a wave nor spawns, but a world can be
  // cleared, which leads on to EndWave.
  bIsPreparing_ = false;
  bSpawnAll_ = true;
}

void WaveClock::PrepareNextWave() {
  for (const qz::WorldType world : qz::kWorlds) battle_.ActorMng(world).ResetUnits();
  if (prepareEffectId_) battle_.EffMng().ClearEffectPool(*prepareEffectId_);
  prepareEffectId_.reset();

  const qz::MonsterPlanEntry* plan = GetMonsterPlan(iCurWave_ + 1);
  if (!plan) return;
  for (const qz::WorldType world : qz::kWorlds) {
    battle_.ActorMng(world).PrepareActor(qz::ActorType::Monster, plan->monster_id,
                                         plan->monster_num);
  }
  PrepareShots(*plan);
}

// A monster's last skill is its normal attack.
void WaveClock::PrepareShots(const qz::MonsterPlanEntry& plan) {
  const qz::GameTables& tables = battle_.tables();
  const qz::ActorInfo* monster = tables.actors.GetMonsterInfo(plan.monster_id);
  if (!monster || monster->skill.empty()) return;
  const qz::SkillInfo* skill = tables.skills.GetInfo(monster->skill.back());
  if (!skill || skill->track_effect == 0) return;
  prepareEffectId_ = skill->track_effect;
  battle_.EffMng().PrepareEffect(skill->track_effect, plan.monster_num * kShotsPerMonster);
}

void WaveClock::Update(double dt) {
  iTimeInterval_ -= dt;
  if (iTimeInterval_ > 0) return;
  if (bIsPreparing_) {
    StartWave();
  } else if (!bSpawnAll_) {
    // Set before spawning, because SpawnMonster can reach EndWave, which puts the preparation time
    // here; the other order would overwrite it.
    iTimeInterval_ = battle_.constants.SPAWN_MON_TIME;
    SpawnMonster();
  }
}

// Only ever shortens the wait: 12 seconds become 3, while 2 stay 2.
void WaveClock::CallMonsterEarly() { SetTimeInterval(std::min(iTimeInterval_, kEarlyCallSeconds)); }

void WaveClock::SetTimeInterval(double seconds) {
  if (battle_.room.gameType == qz::GameType::NoNetwork) iTimeInterval_ = seconds;
}

void WaveClock::StartWave() {
  bIsPreparing_ = false;
  bSpawnAll_ = false;
  iTimeInterval_ = battle_.constants.SPAWN_MON_TIME;
  ++iCurWave_;
  iCurCount_ = 0;
  iCurCountMerc_ = 0;
  cleared_ = {};
  battle_.observer().OnTrigger({.eType = ConditionType::BeforeRefreshMonster, .wave = iCurWave_});
}

void WaveClock::SpawnMonster() {
  // Drawn in every tick, whether or not anything comes.
  const auto& spawnPoints = battle_.gameMap.GetPlaces(playingWorlds_.front()).born;
  const int firstPoint = battle_.random(static_cast<int>(spawnPoints.size())) + 1;

  const qz::MonsterPlanEntry* plan = GetMonsterPlan(iCurWave_);
  if (plan && iCurCount_ < plan->monster_num) {
    SpawnPlanMonsters(*plan, firstPoint);
  } else if (!SpawnBoughtMonsters(firstPoint)) {
    // Takes a tick in which neither the plan nor the lists of purchases have anything left to
    // send.
    FinishSpawning();
  }
}

void WaveClock::SpawnPlanMonsters(const qz::MonsterPlanEntry& plan, int firstPoint) {
  // iCurCount_ counts once for all worlds, so each playing world gets the full number: 12 monsters
  // come as 5, 5 and 2.
  for (int i = 0; i < kMonstersPerTick && iCurCount_ < plan.monster_num; ++i, ++iCurCount_) {
    for (const qz::WorldType world : playingWorlds_) {
      Spawn(plan.monster_id, world, firstPoint + i, Strength::ByDifficulty);
    }
  }
}

bool WaveClock::SpawnBoughtMonsters(int firstPoint) {
  bool spawnedAny = false;
  for (const qz::WorldType world : qz::kWorlds) {
    auto& bought = vBuyMonster_[world];
    for (int i = 0; i < kMonstersPerTick && iCurCountMerc_ + i < std::ssize(bought); ++i) {
      BoughtMonster& monster = bought[iCurCountMerc_ + i];
      // Marked even in a world that is not playing, so that FinishSpawning removes it there as
      // well.
      monster.spawned = spawnedAny = true;
      if (IsPlaying(world)) Spawn(monster.monster_id, world, firstPoint + i, Strength::OfTable);
    }
  }
  // Moves on by a full 5 even when fewer came. With 3 in the list the next tick starts at index 5,
  // so a purchase that lands at index 3 in between is passed over and stays unmarked.
  iCurCountMerc_ += kMonstersPerTick;
  return spawnedAny;
}

void WaveClock::Spawn(int monsterId, qz::WorldType world, int point, Strength strength) {
  const std::vector<qz::Point>& points = battle_.gameMap.GetPlaces(world).born;
  if (points.empty()) return;
  // The remainder wraps the point round: with 4 points, 5 to 9 become 1, 2, 3, 0, 1.
  PlaceMonster(battle_, world, monsterId, points[point % points.size()], strength);
}

// A monster that was bought just after its place in the list was passed waits for the next wave.
void WaveClock::FinishSpawning() {
  bSpawnAll_ = true;
  battle_.observer().OnClearBuyMonsters();
  for (const qz::WorldType world : qz::kWorlds) {
    std::erase_if(vBuyMonster_[world], [](const auto& monster) { return monster.spawned; });
    for (const BoughtMonster& waiting : vBuyMonster_[world]) {
      // The lists are kept by the world that receives the monsters, so the buyer is the other one.
      ShowBoughtMonster(waiting.monster_id, qz::GetOtherWorld(world));
    }
  }
  battle_.observer().OnTrigger({.eType = ConditionType::AfterRefreshMonster, .wave = iCurWave_});
  // The last monster may have died before bSpawnAll_ was set, when CheckMonsterClear still
  // refused; without this call such a wave could be left with no death to end it.
  for (const qz::WorldType world : playingWorlds_) CheckMonsterClear(world);
}

void WaveClock::AddBuyMonster(int monsterId, qz::WorldType buyerWorld) {
  vBuyMonster_[qz::GetOtherWorld(buyerWorld)].push_back({monsterId});
  ShowBoughtMonster(monsterId, buyerWorld);
}

void WaveClock::ShowBoughtMonster(int monsterId, qz::WorldType buyerWorld) {
  if (battle_.room.gameType == qz::GameType::Video || battle_.room.selfWorld == buyerWorld) {
    battle_.observer().OnAddBuyMonster(monsterId, buyerWorld);
  }
}

void WaveClock::CheckMonsterClear(qz::WorldType world) {
  if (bIsPreparing_ || !bSpawnAll_ || cleared_[world] || !IsPlaying(world)) return;
  if (battle_.ActorMng(world).IsAllSideRemove(qz::GroupType::Enemy)) SetMonsterClear(world);
}

void WaveClock::SetMonsterClear(qz::WorldType world) {
  // Set before the trigger, so that a check made from within it does not clear the world twice.
  cleared_[world] = true;
  battle_.fighting[world].ResetCount();
  battle_.observer().OnTrigger(
      {.eType = ConditionType::AllSideClear, .world = world, .group = qz::GroupType::Enemy});
  if (std::ranges::all_of(playingWorlds_, [this](auto each) { return cleared_[each]; })) EndWave();
}

void WaveClock::EndWave() {
  bIsPreparing_ = true;
  iTimeInterval_ = battle_.constants.PREPARE_TIME;
  PrepareNextWave();
  battle_.SeedAfterWave(iCurWave_);

  BattleObserver& observer = battle_.observer();
  // Only one of these two goes out, but the WaveEnd trigger and PayWave follow after the last wave
  // too.
  if (GetMonsterPlan(iCurWave_ + 1)) {
    observer.OnWaveEnd(iCurWave_ + 1);
  } else {
    observer.OnTrigger({.eType = ConditionType::AllWaveEnd});
  }
  observer.OnTrigger({.eType = ConditionType::WaveEnd, .wave = iCurWave_});
  PayWave();
}

// Online the server pays, in the echo of a report; a replay holds those echoes.
void WaveClock::PayWave() {
  if (battle_.room.gameType == qz::GameType::Network) {
    // The report names the coming wave, while the offline pay below is worked out for the finished
    // one.
    battle_.reports.ReportWaveEnd(iCurWave_ + 1);
  } else if (battle_.room.gameType == qz::GameType::NoNetwork) {
    for (int playerId = 1; playerId <= battle_.players.size(); ++playerId) {
      battle_.economy.UpdateCoin(GetWaveReward(iCurWave_, playerId), playerId);
    }
  }
}

void WaveClock::Hash(StateHasher& hasher) const {
  hasher.Add(iTimeInterval_, bIsPreparing_, bSpawnAll_, iCurWave_, iCurCount_, iCurCountMerc_);
  for (const qz::WorldType world : qz::kWorlds) {
    // The size goes in ahead of the entries, so that the hash also tells where one world's list
    // ends and the next begins.
    hasher.Add(cleared_[world], vBuyMonster_[world].size());
    for (const auto& monster : vBuyMonster_[world]) hasher.Add(monster.monster_id, monster.spawned);
  }
}

}  // namespace battle
