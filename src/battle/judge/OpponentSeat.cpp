#include "battle/judge/OpponentSeat.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "battle/GameDataManager.h"
#include "battle/actor/Troop.h"
#include "battle/core/Placement.h"
#include "battle/judge/FairPlay.h"
#include "protocol/pb/BattleProto.pb.h"
#include "rules/Players.h"

namespace battle {
namespace {

namespace cmd = qz::command;

// Those that the seat's own rules judge, whoever sends them.
bool IsJudgedElsewhere(const qz::BattleCommand& command) {
  return std::holds_alternative<cmd::KillMonster>(command.data) ||
         std::holds_alternative<cmd::WaveEnd>(command.data) ||
         std::holds_alternative<cmd::Yield>(command.data) ||
         std::holds_alternative<cmd::AskYield>(command.data) ||
         std::holds_alternative<cmd::Chat>(command.data);
}

// A unit's placement, upgrade or sale.
bool IsUnitCommand(const qz::BattleCommand& command) {
  return std::holds_alternative<cmd::AddUnit>(command.data) ||
         std::holds_alternative<cmd::UpUnit>(command.data) ||
         std::holds_alternative<cmd::SellUnit>(command.data);
}

// As the wire has them: of the same seat and type, with the same values.
bool IsSame(const qz::BattleCommand& one, const qz::BattleCommand& other) {
  const war::ActionProto first = qz::MakeAction(one);
  const war::ActionProto second = qz::MakeAction(other);
  return first.uid() == second.uid() && first.type() == second.type() &&
         std::ranges::equal(first.data(), second.data());
}

}  // namespace

// The controls of units copy what they send; those of the hero and his altar do not.
bool IsMirrored(const GameDataManager& battle, const qz::BattleCommand& command) {
  if (!IsUnitCommand(command)) return false;
  const auto* sale = std::get_if<cmd::SellUnit>(&command.data);
  if (!sale) return true;
  if (const Troop* troop = FindTroopOnTile(battle, command.playerId, sale->pos)) {
    return troop->GetType() == qz::ActorType::Soldier;
  }
  return battle.gameMap.CheckPosCanTroop(command.playerId, sale->pos).IsFree();  // no altar
}

std::optional<OpponentSeat> OpponentSeat::For(GameDataManager& battle, qz::RoomType playedAs,
                                              const AIScript* script, AwaySpans away) {
  if (!qz::IsComputerSeat(playedAs, qz::RIGHT_SIDE_PLAYER_ID)) return std::nullopt;
  return OpponentSeat(battle, playedAs, script, away);
}

OpponentSeat::OpponentSeat(GameDataManager& battle, qz::RoomType playedAs, const AIScript* script,
                           AwaySpans away)
    : battle_(battle), playedAs_(playedAs) {
  if (playedAs == qz::RoomType::AI) computer_.emplace(battle, script ? *script : AIScript{});
  const int person = qz::GetSenderPlayerId(playedAs, qz::RIGHT_SIDE_PLAYER_ID);
  std::ranges::copy_if(away, std::back_inserter(away_),
                       [person](const AwaySpan& span) { return span.seat == person; });
  std::ranges::sort(away_, {}, &AwaySpan::from);
}

int OpponentSeat::Turn() const { return battle_.turns.GetLockStepTurnID(); }

std::vector<OpponentSeat::Missing> OpponentSeat::BeginTurn() {
  const int turn = Turn() + 1;
  std::vector<Missing> missing;
  // Spans may leave the deadlines out of order.
  const auto kept = std::stable_partition(expected_.begin(), expected_.end(),
                                          [turn](const Expected& e) { return e.deadline < turn; });
  for (Expected& overdue : std::ranges::subrange(expected_.begin(), kept)) {
    if (overdue.mayBeMissing) continue;
    missing.push_back({std::move(overdue.command),
                       computer_ ? fmt::format("leaves out what the computer's action file has "
                                               "it send in turn {}",
                                               overdue.from)
                                 : fmt::format("leaves out the mirror's copy of its command of "
                                               "turn {}",
                                               overdue.from)});
  }
  expected_.erase(expected_.begin(), kept);
  if (computer_) {
    if (auto command = computer_->Next(battle_.waves.GetUpcomingWave(), turn)) {
      Expect(std::move(*command), turn, FairPlay::kViewTurns);
    }
  }
  return missing;
}

// A span that begins before the command is due to have run delays it: while away, the game plays
// no turn and sends nothing; back, it catches up and sends what it makes as it goes. One made
// before the link closed it sent then, and does not send again when that went astray, as all that
// it sent on a link that had died before it was seen to close did.
void OpponentSeat::Expect(qz::BattleCommand command, int from, int reach) {
  Expected expected{std::move(command), from, from + reach};
  for (const AwaySpan& span : away_) {
    if (span.to < from || span.from > expected.deadline) continue;
    expected.deadline = std::max(expected.deadline + span.to - span.from, span.to + reach);
    const int closedAt = std::max(span.from, span.seenClosed);
    if (!expected.mayBeMissing && from <= closedAt) {
      expected.mayBeMissing = true;
      expected.closedAt = closedAt;
    }
  }
  expected_.push_back(std::move(expected));
}

std::optional<std::string> OpponentSeat::Judge(const qz::BattleCommand& command) {
  if (IsJudgedElsewhere(command)) return std::nullopt;
  if (!qz::IsComputerSeat(playedAs_, command.playerId)) {
    if (!computer_ && IsMirrored(battle_, command)) {
      Expect({qz::RIGHT_SIDE_PLAYER_ID, command.data}, Turn(), kCopyTurns);
    }
    return std::nullopt;
  }
  const auto found = std::ranges::find_if(
      expected_, [&](const Expected& expected) { return IsSame(expected.command, command); });
  if (found != expected_.end()) {
    // What the game sent before it, on the same link, has arrived too.
    for (Expected& earlier : expected_) {
      if (earlier.from < found->from && Turn() <= earlier.closedAt) earlier.mayBeMissing = false;
    }
    expected_.erase(found);
    return std::nullopt;
  }
  if (computer_) return "sends for the computer's seat what its action file does not have it send";
  if (IsUnitCommand(command)) return "sends for the mirror's seat a copy of nothing the person did";
  return "sends for the mirror's seat what a mirror does not do";
}

}  // namespace battle
