// How the player stands in ranked battles and in the arena.
#pragma once

#include <array>
#include <map>

#include "client/player/PlayerProfile.h"
#include "rules/Constants.h"

namespace war {
class BattleStatsProto;
}

namespace client {

struct BattleData {
  static BattleData From(const war::BattleStatsProto& stats);

  int star = 0;
  int max_star = 0;
  int rank = 0;  // place on the leaderboard; 0 for none
  int num = 0;   // battles played
  int win = 0;
  int max_gold = 0;     // best income
  int max_skill = 0;    // most kills
  int max_attack = 0;   // best army power
  int max_crystal = 0;  // most wood spent
};

// A new best star count that has unlocked a portrait.
struct RankUpInfo {
  bool operator==(const RankUpInfo&) const = default;

  int last_star = 0;
  int now_star = 0;
  int id = 0;  // the portrait
};

struct ArenaData {
  std::array<int, qz::kUnitSlots> position{};  // the units picked; 0 for none yet
  int win = 0;
  int lost = 0;
  int max_win = 0;
};

class BattleRecords {
 public:
  explicit BattleRecords(const PlayerProfile& profile);

  // All zero until the server has sent it.
  BattleData GetBattleData(qz::BattleKind kind) const;
  bool HasBattleData(qz::BattleKind kind) const { return stats_.contains(kind); }
  // The answer is USERDATA_BATTLE_UPDATE for the player's own number, else OTHER_BATTLE_UPDATE.
  static void RequestBattleData(int playerId);

  // The rank-up that waits to be shown.
  const std::optional<RankUpInfo>& GetMaxStar() const { return rankUp_; }
  void SetMaxStar(std::optional<RankUpInfo> rankUp) { rankUp_ = rankUp; }

  const ArenaData& GetArenaData() const { return arena_; }
  // Both hold until the server sends the run again. Positions count from 1.
  void SetArenaPick(int position, int unitId);
  void SetArenaLosses(int count) { arena_.lost = count; }
  // A bought ticket begins a run with nothing picked, won or lost, whatever the last run left.
  void BeginArenaRun() { arena_ = {.max_win = arena_.max_win}; }

 protected:
  void Reset();

 private:
  void StoreStats(const war::BattleStatsProto& stats);
  void GetBattleDataResponse(const war::GetArenaResponse& reply, const war::GetArenaRequest* sent);
  void GetArenaDataResponse(const war::PayArenaResponse& reply);
  void SendArenaResetResponse(const war::ArenaResetResponse& reply);

  const PlayerProfile& profile_;
  std::map<qz::BattleKind, BattleData> stats_;
  std::optional<RankUpInfo> rankUp_;
  ArenaData arena_;
  Subscriptions handlers_;
};

}  // namespace client
