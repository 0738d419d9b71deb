// The leaderboards and lists of recommended battles that were fetched during this login.
// Whoever reads their rows includes protocol/pb/RankProto.pb.h.
#pragma once

#include <map>
#include <memory>

#include "client/player/ServerClock.h"
#include "protocol/MessageTable.h"
#include "rules/enums/SocialEnums.h"

namespace client {

// A look-up gives null for a list that has not been stored.
class ListCache {
 public:
  explicit ListCache(const ServerClock& clock);
  ~ListCache();

  const war::GetRankListResponse* GetRankList(qz::BattleKind kind) const;
  void SetRankList(qz::BattleKind kind, const war::GetRankListResponse& list);

  // The player's own place on that leaderboard, 0 for none.
  std::optional<int> GetOwnRank(qz::BattleKind kind) const;
  void SetOwnRank(qz::BattleKind kind, int rank);

  const war::SelLogsResponse* GetVideoList(int tier) const;
  void SetVideoList(int tier, const war::SelLogsResponse& list);
  const war::SelDoubleLogsResponse* GetDoubleVideoList() const;
  void SetDoubleVideoList(const war::SelDoubleLogsResponse& list);

  // The server's time when it was last stored; the 1v1 videos of all tiers share one.
  std::optional<qz::TimeStamp> GetRankListTime(qz::BattleKind kind) const;
  std::optional<qz::TimeStamp> GetVideoListTime(qz::BattleKind kind) const;
  void ClearVideoList(qz::BattleKind kind);

 protected:
  void Reset();

 private:
  struct Lists;

  const ServerClock& clock_;
  std::unique_ptr<Lists> lists_;
};

}  // namespace client
