// Ranked records, leaderboards, seasons and battle logs.
#include <limits>

#include "server/handlers/Handlers.h"

namespace server {
namespace {

using qz::BattleKind;
using qz::ErrorCode;
using qz::RequestID;

constexpr int kLeaderboardSize = 200;
constexpr int kHistorySize = BattleLogStore::kHistorySize;
constexpr int kRecommendedSize = BattleLogStore::kRecommendedSize;
// Battle logs are picked by their number of seats: two for a single battle, four for a double.
constexpr int kSingleSeats = 2;
constexpr int kDoubleSeats = 4;
constexpr int kOwnLogs = 1;  // as against recommended ones
// VideoRecommend adds this to a rank id to reach the same step of the next tier.
constexpr int kRanksPerTier = 5;
// Stands for no upper limit where a range of stars is asked for.
constexpr int kAnyStar = std::numeric_limits<int>::max();

war::GetArenaResponse GetBattleData(const Call& call, const war::GetArenaRequest& request) {
  PlayerStore& players = call.game.players;
  const int id = request.uid();
  // Looking at one's own data counts as having seen the verdict of the last battle; looking at
  // another player's does not.
  if (id == call.player) call.game.rooms.OnVerdictSeen(id);
  war::GetArenaResponse response;
  // An unknown id gets an empty response, not an error code.
  if (!players.Exists(id)) return response;

  for (const BattleKind kind : {BattleKind::Single, BattleKind::Double}) {
    // The assignment copies the stats into the response and `stats` refers to that copy, so
    // setting the rank below does not touch the stored record. Single always comes first and
    // Double second.
    war::BattleStatsProto& stats = *response.add_arenaprotos() = StatsOf(players.Get(id), kind);
    stats.set_rank(players.PlaceOf(id, kind));
  }
  *response.mutable_roleprotos() = players.Get(id).units();
  return response;
}

war::GetRankListResponse GetRankList(const Call& call, const war::GetRankListRequest& request) {
  const auto kind = static_cast<BattleKind>(request.type());
  war::GetRankListResponse response;
  for (const int id : call.game.players.Leaders(kind, kLeaderboardSize)) {
    const PlayerRecord& record = call.game.players.Get(id);
    const war::BattleStatsProto& stats = StatsOf(record, kind);
    war::RankProto& row = *response.add_rankproto();
    // The row has already been added, so the size is its place: the first gets 1, the second 2.
    // Players with equal stars still get different ranks.
    row.set_rank(response.rankproto_size());
    row.set_uid(id);
    row.set_nickname(record.user().name());
    row.set_imageid(record.user().image_id());
    row.set_star(stats.star());
    row.set_win(stats.win());
    row.set_num(stats.num());
  }
  return response;
}

war::GetMyRankResponse GetMyRank(const Call& call, const war::GetMyRankRequest& request) {
  war::GetMyRankResponse response;
  response.set_rank(
      call.game.players.PlaceOf(call.player, static_cast<BattleKind>(request.type())));
  return response;
}

// Stars fall only now, when the game asks: its report starts from the old ones.
ErrorCode BattleReset(const Call& call, const war::NoBody&) {
  Player player = call.Edit();
  // A reset of 0 means that no season's end is waiting. Clearing the flag below makes a second
  // request stop here, so stars fall and rewards are paid once.
  if (player.User().reset() == 0) return ErrorCode::RECEIVED_ALREADY;
  player.User().set_reset(0);
  for (const BattleKind kind : {BattleKind::Single, BattleKind::Double}) {
    war::BattleStatsProto& stats = player.Stats(kind);
    // The rank is looked up with the old stars and supplies both the new star count and the
    // reward. Single and Double are settled apart, so one reset can pay two rewards. Stats that
    // match no rank stay as they are.
    if (const auto* rank = call.Tables().commanders.GetRankInfoByStar(stats.star()).rank) {
      stats.set_star(rank->new_star);
      player.Grant({rank->reward});
    }
  }
  return ErrorCode::SUCCESS;
}

// Flattens a battle of two seats into one row, seat 0 in the u_ fields and seat 1 in the o_
// fields. The log must hold both seats, and their order is as stored, whoever is asking.
war::BattleLogProto ViewSingleLog(const BattleLog& log) {
  const war::DoubleBattleLogProto& first = log.battle.doublebattlelog(0);
  const war::DoubleBattleLogProto& second = log.battle.doublebattlelog(1);
  war::BattleLogProto view;
  view.set_id(log.roomId);
  view.set_path(log.battle.path());
  view.set_c_time(log.battle.c_time());
  view.set_e_time(log.battle.e_time());
  // The result is that of seat 0, so it has to be read from the side of the u_ player.
  view.set_result(first.result());
  // Copied only if the log has one, so that a missing room type stays distinct from a stored one.
  if (log.battle.has_room_type()) view.set_room_type(log.battle.room_type());

  view.set_u_uid(first.uid());
  view.set_u_name(first.name());
  view.set_u_image(first.image());
  view.set_u_star(first.star());
  view.set_u_rank(first.rank());
  view.set_u_roles(first.roles());

  view.set_o_uid(second.uid());
  view.set_o_name(second.name());
  view.set_o_image(second.image());
  view.set_o_star(second.star());
  view.set_o_rank(second.rank());
  view.set_o_roles(second.roles());
  return view;
}

war::SelLogsResponse ViewSingleLogs(const std::vector<BattleLog>& logs) {
  war::SelLogsResponse response;
  for (const BattleLog& log : logs) *response.add_battlelog() = ViewSingleLog(log);
  return response;
}

war::SelLogsResponse SelLogs(const Call& call, const war::NoBody&) {
  return ViewSingleLogs(call.game.battleLogs.History(call.player, kSingleSeats, kHistorySize));
}

war::SelDoubleLogsResponse SelDoubleLogs(const Call& call,
                                         const war::SelDoubleLogsRequest& request) {
  BattleLogStore& store = call.game.battleLogs;
  // Any type other than kOwnLogs asks for recommended battles, here from 0 stars up with no upper
  // limit.
  const std::vector<BattleLog> logs =
      request.type() == kOwnLogs ? store.History(call.player, kDoubleSeats, kHistorySize)
                                 : store.Recommended(kDoubleSeats, 0, kAnyStar, kRecommendedSize);
  war::SelDoubleLogsResponse response;
  // Double battles are sent as stored, without the flattening that single ones go through.
  for (const BattleLog& log : logs) *response.add_doublearenapath() = log.battle;
  return response;
}

war::SelLogsResponse VideoRecommend(const Call& call, const war::GetVideoRequest& request) {
  const qz::CommanderInfoManager& ranks = call.Tables().commanders;
  const qz::RankInfo* lowest = ranks.GetRankInfoByStar(request.level()).rank;
  // The range runs from the requested stars to just below the next tier. If those stars belong to
  // rank 6, the next tier is read from rank 11; should that one have 40 stars, the upper limit is
  // 39. With no such rank, as at the top, there is no limit.
  const qz::RankInfo* nextTier = lowest ? ranks.GetRankInfo(lowest->id + kRanksPerTier) : nullptr;
  war::SelLogsResponse response = ViewSingleLogs(call.game.battleLogs.Recommended(
      kSingleSeats, request.level(), nextTier ? nextTier->star - 1 : kAnyStar, kRecommendedSize));
  // Gives the level back, so the game can tell which request the list belongs to.
  response.set_level(request.level());
  return response;
}

}  // namespace

void AddRankRoutes(Router& router) {
  router.Add<RequestID::GetBattleData>(GetBattleData);
  router.Add<RequestID::GetRankList>(GetRankList);
  router.Add<RequestID::GetMyRank>(GetMyRank);
  router.Add<RequestID::BattleReset>(BattleReset);
  router.Add<RequestID::SelLogs>(SelLogs);
  router.Add<RequestID::SelDoubleLogs>(SelDoubleLogs);
  router.Add<RequestID::VideoRecommend>(VideoRecommend);
}

}  // namespace server
