/*
 * Turns the fall of a side into a result. Outside a network room SetLoser builds the result and
 * hands it to the observer at once; in a network room it only sends this client's view, and the
 * observer hears nothing until OnGameResult brings the server's reply. MakeResult reads loser_, so
 * it may run only after one of these two has set it.
 */
#include "battle/core/Outcome.h"

#include <algorithm>

#include "battle/BattleLink.h"
#include "battle/GameDataManager.h"
#include "protocol/PulibcFunc.h"
#include "protocol/pb/BattleProto.pb.h"
#include "rules/Players.h"

namespace battle {
namespace {

using Result = war::BattleResultProto;

// Of equal values the first wins.
BestValue FindBest(const war::BattleResultResponse& reply, int (Result::*statistic)() const,
                   const Players& players) {
  const auto best = std::ranges::max_element(reply.result(), {}, statistic);
  // An empty reply has no best entry to read, so the default value stands for it.
  if (best == reply.result().end()) return {};
  return {std::invoke(statistic, *best), best->uid(), players.FindByUid(best->uid())};
}

}  // namespace

bool Outcome::FixLoser(qz::WorldType world) {
  if (loser_) return false;
  loser_ = world;
  return true;
}

void Outcome::SetLoser(qz::WorldType world) {
  if (isOver_) return;
  isOver_ = true;
  // Replaces a loser that FixLoser has noted: after FixLoser(left), SetLoser(right) still makes
  // right the loser.
  loser_ = world;
  if (battle_.room.gameType == qz::GameType::Network) return SendResult();

  FightOverData result = MakeResult();
  if (battle_.room.gameType == qz::GameType::Video) result.sides = MakeSideStatistics();
  battle_.observer().OnFightOver(result);
}

void Outcome::SendResult() const {
  std::vector<int> uids;
  for (int playerId = 1; playerId <= battle_.players.size(); ++playerId) {
    uids.push_back(battle_.players[playerId].uid);
  }
  const bool won = loser_ != battle_.room.selfWorld;
  battle_.link().SendGameResult(won ? qz::GameState::Win : qz::GameState::Lose,
                                protocol::GameResultText(battle_.room.roomId, uids, won));
}

void Outcome::OnGameResult(const war::BattleResultResponse& reply) {
  const BattleInitParams& room = battle_.room;
  // isOver_ is no test here, because SetLoser may have set it before the reply comes;
  // hasServerVerdict_ lets the first reply through and drops later ones.
  if (room.gameType != qz::GameType::Network || !room.playerId || hasServerVerdict_) return;
  const Players& players = battle_.players;
  const auto own = std::ranges::find(reply.result(), players[*room.playerId].uid, &Result::uid);
  // A reply without the own uid counts as a defeat.
  const bool won = own != reply.result().end() && qz::Is(own->state(), qz::GameState::Win);
  loser_ = won ? qz::GetOtherWorld(*room.selfWorld) : *room.selfWorld;
  isOver_ = hasServerVerdict_ = true;

  FightOverData result = MakeResult();
  result.bests = {.max_attack = FindBest(reply, &Result::max_attack, players),
                  .max_crystal = FindBest(reply, &Result::max_crystal, players),
                  .max_income = FindBest(reply, &Result::max_income, players),
                  .kill_role = FindBest(reply, &Result::kill_role, players)};
  battle_.observer().OnFightOver(result);
}

FightOverData Outcome::MakeResult() const {
  const qz::WorldType winner = qz::GetOtherWorld(*loser_);
  return {.type = battle_.room.roomType, .bWin = battle_.room.selfWorld == winner, .win = winner};
}

SideStatistics Outcome::MakeSideStatistics() const {
  const auto bestOfEachSide = [this](auto field) {
    // An empty optional is less than any number, so a side's first value replaces it even when
    // negative. With 3 and 5 on one side the result is 5, and a side without players gets 0.
    PerWorld<std::optional<double>> best;
    for (int playerId = 1; playerId <= battle_.players.size(); ++playerId) {
      auto& side = best[qz::GetWorldByPlayerId(playerId)];
      side = std::max(side, std::optional<double>(battle_.economy[playerId].*field));
    }
    return PerWorld<double>{best.left.value_or(0), best.right.value_or(0)};
  };
  return {.power = bestOfEachSide(&PlayerBattleData::iTotalPower),
          .wood = bestOfEachSide(&PlayerBattleData::woodNumTotal),
          .income = bestOfEachSide(&PlayerBattleData::iCoinReward),
          .kills = bestOfEachSide(&PlayerBattleData::iKillNum)};
}

}  // namespace battle
