/*
 * Stores the battle statistics by kind, the arena run and a rank-up that waits to be shown. The
 * replies arrive through the handlers subscribed in the constructor. Statistics of the player's
 * own pass through StoreStats, which compares them with the previous ones to detect a rank-up,
 * while those of other players are only passed on in an event.
 */
#include "client/player/BattleRecords.h"

#include "client/app/Events.h"
#include "client/app/Services.h"
#include "client/player/Replies.h"
#include "engine/core/Log.h"
#include "protocol/pb/ArenaProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

// Only an exact match counts: a star count that no portrait names gives nothing.
std::optional<int> FindPortraitUnlockedAt(int stars) {
  for (const auto& [id, portrait] : qz::Tables().commanders.GetAllPortraitInfo()) {
    if (portrait.unlock.count == stars) return id;
  }
  return std::nullopt;
}

}  // namespace

BattleData BattleData::From(const war::BattleStatsProto& stats) {
  return {.star = stats.star(),
          .max_star = stats.max_star(),
          .rank = stats.rank(),
          .num = stats.num(),
          .win = stats.win(),
          .max_gold = stats.max_gold(),
          .max_skill = stats.max_skill(),
          .max_attack = stats.max_attack(),
          .max_crystal = stats.max_crystal()};
}

// The profile is held by reference, so it must outlive this object.
BattleRecords::BattleRecords(const PlayerProfile& profile) : profile_(profile) {
  handlers_.Add<qz::RequestID::GetBattleData>(this, &BattleRecords::GetBattleDataResponse);
  handlers_.Add<qz::RequestID::GetArenaData>(this, &BattleRecords::GetArenaDataResponse);
  handlers_.Add<qz::RequestID::BattleReset>(this, &BattleRecords::SendArenaResetResponse);
}

BattleData BattleRecords::GetBattleData(qz::BattleKind kind) const {
  return HasBattleData(kind) ? stats_.at(kind) : BattleData{};
}

void BattleRecords::RequestBattleData(int playerId) {
  war::GetArenaRequest request;
  request.set_uid(playerId);
  g_Net->Send<qz::RequestID::GetBattleData>(request);
}

void BattleRecords::SetArenaPick(int position, int unitId) {
  if (int* pick = qz::AtPosition(arena_.position, position)) *pick = unitId;
}

void BattleRecords::Reset() {
  // With the old statistics gone, the next ones count as the first again and cannot raise a
  // rank-up.
  stats_.clear();
  rankUp_.reset();
  arena_ = {};
}

void BattleRecords::StoreStats(const war::BattleStatsProto& stats) {
  const auto kind = static_cast<qz::BattleKind>(stats.type());
  // The exchange stores the new statistics and hands back the old best. For a kind not seen
  // before, the index creates a zeroed entry, so the old best is 0.
  const int oldBest = std::exchange(stats_[kind], BattleData::From(stats)).max_star;
  // A best that goes from 10 to 12 passes. From 0 to 12 does not, since those are the first
  // statistics, and neither does 12 to 12.
  if (kind != qz::BattleKind::Single || oldBest == 0 || oldBest >= stats.max_star()) return;
  if (const auto portrait = FindPortraitUnlockedAt(stats.max_star())) {
    rankUp_ = {.last_star = oldBest, .now_star = stats.max_star(), .id = *portrait};
  }
}

void BattleRecords::GetBattleDataResponse(const war::GetArenaResponse& reply,
                                          const war::GetArenaRequest* sent) {
  // The reply is matched to a player by the uid in the request, so without the request it cannot
  // be filed.
  if (!sent) {
    LogWarning("Ignored battle statistics that nobody asked for");
  } else if (sent->uid() == profile_.GetUserData().id) {
    for (const war::BattleStatsProto& stats : reply.arenaprotos()) StoreStats(stats);
    qz::dispatchEvent(qz::USERDATA_BATTLE_UPDATE{});
  } else {
    qz::dispatchEvent(qz::OTHER_BATTLE_UPDATE{sent->uid(), reply});
  }
}

void BattleRecords::GetArenaDataResponse(const war::PayArenaResponse& reply) {
  // A reply without a run leaves the stored run alone, but the event is sent either way.
  if (reply.has_payarena()) {
    const war::PayArenaProto& run = reply.payarena();
    arena_ = {.position = {run.postion1(), run.postion2(), run.postion3(), run.postion4(),
                           run.postion5(), run.postion6()},
              .win = run.win(),
              .lost = run.lost(),
              .max_win = run.max_win()};
  }
  qz::dispatchEvent(qz::ARENA_UPDATE{});
}

void BattleRecords::SendArenaResetResponse(const war::ArenaResetResponse& reply) {
  // Only a message is shown here; the stored statistics stay until StoreStats replaces them.
  if (qz::IsSuccess(reply.state())) {
    Prompts::GetInstance().ShowRankReset();
  } else {
    Prompts::GetInstance().Alert("赛季重置异常", /*isError=*/true);
  }
}

}  // namespace client
