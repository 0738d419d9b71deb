/*
 * Stores whole server replies for leaderboards and battle videos, and the list setters stamp the
 * server's time beside them. Everything sits in one Lists object behind a pointer, which keeps the
 * message definitions out of the header. Reset swaps in a fresh object, so pointers handed out
 * earlier must not outlive it.
 */
#include "client/player/ListCache.h"

#include "protocol/pb/RankProto.pb.h"
#include "rules/Lookup.h"

namespace client {

using qz::BattleKind;

struct ListCache::Lists {
  using Times = std::map<BattleKind, std::optional<qz::TimeStamp>>;

  std::map<BattleKind, war::GetRankListResponse> ranks;
  std::map<BattleKind, std::optional<int>> ownRanks;
  Times rankTimes;
  std::map<int, war::SelLogsResponse> videosByTier;
  std::optional<war::SelDoubleLogsResponse> doubleVideos;
  Times videoTimes;
};

// Reset has to run here, because the other methods use lists_ without a null check.
ListCache::ListCache(const ServerClock& clock) : clock_(clock) { Reset(); }

// Defined where Lists is complete, as the unique_ptr needs that to delete it.
ListCache::~ListCache() = default;

const war::GetRankListResponse* ListCache::GetRankList(BattleKind kind) const {
  return qz::FindIn(lists_->ranks, kind);
}

void ListCache::SetRankList(BattleKind kind, const war::GetRankListResponse& list) {
  lists_->ranks[kind] = list;
  lists_->rankTimes[kind] = clock_.GetServerTime();
}

// The index operator adds an empty optional for an unknown kind, which reads as no value. It
// compiles in a const method because only the pointer is const, not the object behind it.
std::optional<int> ListCache::GetOwnRank(BattleKind kind) const { return lists_->ownRanks[kind]; }

void ListCache::SetOwnRank(BattleKind kind, int rank) { lists_->ownRanks[kind] = rank; }

const war::SelLogsResponse* ListCache::GetVideoList(int tier) const {
  return qz::FindIn(lists_->videosByTier, tier);
}

void ListCache::SetVideoList(int tier, const war::SelLogsResponse& list) {
  lists_->videosByTier[tier] = list;
  // Storing tier 2 therefore also renews the time reported for tier 1.
  lists_->videoTimes[BattleKind::Single] = clock_.GetServerTime();
}

const war::SelDoubleLogsResponse* ListCache::GetDoubleVideoList() const {
  return lists_->doubleVideos ? &*lists_->doubleVideos : nullptr;
}

void ListCache::SetDoubleVideoList(const war::SelDoubleLogsResponse& list) {
  lists_->doubleVideos = list;
  lists_->videoTimes[BattleKind::Double] = clock_.GetServerTime();
}

std::optional<qz::TimeStamp> ListCache::GetRankListTime(BattleKind kind) const {
  return lists_->rankTimes[kind];
}

std::optional<qz::TimeStamp> ListCache::GetVideoListTime(BattleKind kind) const {
  return lists_->videoTimes[kind];
}

void ListCache::ClearVideoList(BattleKind kind) {
  if (kind == BattleKind::Single) {
    lists_->videosByTier.clear();
  } else {
    lists_->doubleVideos.reset();
  }
  // Without this the time would still speak of a list that is gone.
  lists_->videoTimes.erase(kind);
}

void ListCache::Reset() { lists_ = std::make_unique<Lists>(); }

}  // namespace client
