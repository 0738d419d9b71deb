/*
 * Holds a challenge as two mirrored entries, one for each player, that are added and removed
 * together. Both an acceptance and a refusal pass through Conclude, which finds the other player
 * through the entry, so an entry without its mirror would break it. The entries are handed to the
 * undo log before each change.
 */
#include "server/lobby/Duels.h"

#include "protocol/pb/FriendProto.pb.h"
#include "server/Game.h"
#include "server/Lists.h"

namespace server {

using qz::ErrorCode;
using qz::FriendStatus;

ErrorCode Duels::Challenge(int challenger, int challenged) {
  // Any duel the challenger is already part of ends here, even if the new challenge is then
  // refused.
  CallOff(challenger);
  const PlayerRecord& record = game_.players.Get(challenger);
  if (!Contains(record.friends(), challenged)) return ErrorCode::NOT_FRIEND;
  if (game_.rooms.IsPlaying(challenger)) return ErrorCode::IN_BATTLE;
  const FriendStatus status = game_.presence.StatusOf(challenged);
  if (status == FriendStatus::OffLine) return ErrorCode::FRIEND_OFFLINE;
  // A player with a duel pending counts as busy, so this also keeps a second challenge from
  // overwriting their entry.
  if (status != FriendStatus::OnLine) return ErrorCode::FRIEND_BUSY;

  game_.undo.Keep(kept_, sides_);
  sides_[challenger] = {.opponent = challenged, .challenged = false};
  sides_[challenged] = {.opponent = challenger, .challenged = true};
  for (const int player : {challenger, challenged}) game_.presence.Begin(player, Pursuit::Duel);

  war::FriendBattleAnswerResponse challenge;
  challenge.set_fid(record.user().uid());
  game_.sessions.Send<qz::RequestID::FriendFightPush>(challenged, challenge);
  return ErrorCode::SUCCESS;
}

ErrorCode Duels::Accept(int challenged) {
  // A second tap on the button must not close the screen that is about to load the battle.
  if (game_.rooms.IsPlaying(challenged)) return ErrorCode::SUCCESS;
  const auto side = sides_.find(challenged);
  if (side == sides_.end() || !side->second.challenged)
    return ErrorCode::E_4002;  // the invitation has lapsed
  // Conclude erases the entry that `side` points to, so `side` must not be used after it.
  const int challenger = Conclude(challenged, true);
  game_.rooms.Open(qz::RoomType::Friend, {challenger, challenged});
  return ErrorCode::SUCCESS;
}

void Duels::CallOff(int player) {
  if (sides_.contains(player)) Conclude(player, false);
}

int Duels::Conclude(int player, bool accepted) {
  const int opponent = sides_.at(player).opponent;
  game_.undo.Keep(kept_, sides_);
  for (const int side : {player, opponent}) {
    sides_.erase(side);
    game_.presence.End(side, Pursuit::Duel);
  }
  war::FriendBattleResultAnswerResponse answer;
  answer.set_result(accepted);
  game_.sessions.Send<qz::RequestID::FriendFightReplyPush>(opponent, answer);
  return opponent;
}

}  // namespace server
