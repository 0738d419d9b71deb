/*
 * Stores the encoded frames of a battle's turns end to end in one string, with the offset where
 * each ends, and decodes turns from it when a history is asked for. Turns are numbered from 1, and
 * the leading 0 in `ends_` lets turn n lie between `ends_[n - 1]` and `ends_[n]`. Away spans are
 * kept beside it by turn number, with a map from each seat to the index of its open span.
 */
#include "server/battle/TurnLog.h"

#include <algorithm>

#include "server/Sessions.h"

namespace server {
namespace {

constexpr std::size_t kFrameHeader = 2 * protocol::kShortSize;
constexpr std::size_t kIdField = 6;
constexpr std::size_t kHistoryRoom = protocol::kMaxBodySize - kIdField;

}  // namespace

void TurnLog::Append(war::BattleResponse turn) {
  turn.set_id(LastTurn() + 1);
  frames_ += EncodeFrame(qz::RequestID::GameLogic, turn);
  ends_.push_back(static_cast<std::uint32_t>(frames_.size()));
}

war::ReconnectedResponse TurnLog::Everything() const { return Collect(1, LastTurn()); }

war::ReconnectedResponse TurnLog::EarliestTurns() const {
  int last = 0;
  // An empty turn weighs 0 and is passed over, so the history's `id` can lie beyond the last turn
  // it lists.
  for (std::size_t size = 0; last < LastTurn(); ++last) {
    size += Weight(last + 1);
    if (size > kHistoryRoom) break;
  }
  return Collect(1, last);
}

war::ReconnectedResponse TurnLog::LatestTurns() const {
  int first = LastTurn() + 1;
  for (std::size_t size = 0; first > 1; --first) {
    size += Weight(first - 1);
    if (size > kHistoryRoom) break;
  }
  return Collect(first, LastTurn());
}

void TurnLog::NoteAway(int seat, int from) {
  from = std::min(from, LastTurn());
  // The index is taken before the push, so it is that of the new span. Spans must keep their
  // places in `away_`, as `open_` refers to them by index.
  if (open_.try_emplace(seat, away_.size()).second)
    away_.push_back({seat, from, LastTurn(), LastTurn()});
}

void TurnLog::NoteBack(int seat) {
  if (const auto open = open_.extract(seat)) away_[open.mapped()].to = LastTurn();
}

std::vector<battle::AwaySpan> TurnLog::AwaySpans() const {
  std::vector<battle::AwaySpan> spans = away_;
  for (const auto& [seat, index] : open_) spans[index].to = LastTurn();
  return spans;
}

war::ReconnectedResponse TurnLog::Collect(int first, int last) const {
  war::ReconnectedResponse history;
  history.set_id(last);
  for (int id = first; id <= last; ++id) {
    war::BattleResponse turn = Read(id);
    if (turn.actionproto_size() > 0) *history.add_battleresponse() = std::move(turn);
  }
  return history;
}

// The tag and length of a list entry take no more than a frame's header.
std::size_t TurnLog::Weight(int turn) const {
  return Read(turn).actionproto_size() > 0 ? ends_[turn] - ends_[turn - 1] : 0;
}

war::BattleResponse TurnLog::Read(int turn) const {
  const std::size_t body = ends_[turn - 1] + kFrameHeader;
  war::BattleResponse message;
  message.ParseFromArray(frames_.data() + body, static_cast<int>(ends_[turn] - body));
  return message;
}

}  // namespace server
