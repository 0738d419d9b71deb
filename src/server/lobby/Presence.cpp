/*
 * Collects what each player is busy with and derives a status from it on demand. Changes only mark
 * the player as touched; AnnounceChanges later compares the status with the one last announced and
 * tells friends if they differ. Undo steps call Add and Remove directly, which log no undo of
 * their own but mark the player again.
 */
#include "server/lobby/Presence.h"

#include <utility>

#include "protocol/pb/FriendProto.pb.h"
#include "server/Sessions.h"
#include "server/UndoLog.h"
#include "server/storage/PlayerStore.h"

namespace server {

using qz::FriendStatus;

void Presence::OnJoined(int player) { touched_.insert(player); }

void Presence::OnLeft(int player) { End(player, Pursuit::OfflineBattle); }

// Either is a moment to tell friends of the status, whether or not it changes.
void Presence::Begin(int player, Pursuit pursuit) {
  touched_.insert(player);
  // Without this check, undoing a repeated Begin would take away the pursuit that the first one
  // had added.
  if (IsIn(player, pursuit)) return;
  Add(player, pursuit);
  undo_.OnUndo([this, player, pursuit] { Remove(player, pursuit); });
}

void Presence::End(int player, Pursuit pursuit) {
  touched_.insert(player);
  if (!IsIn(player, pursuit)) return;
  Remove(player, pursuit);
  undo_.OnUndo([this, player, pursuit] { Add(player, pursuit); });
}

bool Presence::IsIn(int player, Pursuit pursuit) const {
  const auto busy = pursuits_.find(player);
  return busy != pursuits_.end() && busy->second.contains(pursuit);
}

void Presence::Add(int player, Pursuit pursuit) {
  pursuits_[player].insert(pursuit);
  touched_.insert(player);
}

void Presence::Remove(int player, Pursuit pursuit) {
  std::set<Pursuit>& pursuits = pursuits_.at(player);
  pursuits.erase(pursuit);
  // StatusOf takes a missing entry to mean a free player, so an empty set must not stay behind.
  if (pursuits.empty()) pursuits_.erase(player);
  touched_.insert(player);
}

FriendStatus Presence::StatusOf(int player) const {
  if (!sessions_.IsOnline(player)) return FriendStatus::OffLine;
  const auto found = pursuits_.find(player);
  if (found == pursuits_.end()) return FriendStatus::OnLine;
  // Team alone gives InTeam, while Team together with Queue gives Busy.
  return found->second == std::set{Pursuit::Team} ? FriendStatus::InTeam : FriendStatus::Busy;
}

void Presence::AnnounceChanges() {
  // The set is emptied before the loop, so a player touched from now on waits for the next call.
  for (const int player : std::exchange(touched_, {})) {
    const FriendStatus status = StatusOf(player);
    // A player without an entry counts as last announced offline, so someone who has just come
    // online is announced, and someone who came and went in between is not.
    FriendStatus& announced = announced_.try_emplace(player, FriendStatus::OffLine).first->second;
    if (std::exchange(announced, status) != status) Announce(player);
    if (status == FriendStatus::OffLine) announced_.erase(player);
  }
}

void Presence::Announce(int player) {
  for (const int other : players_.Get(player).friends()) Tell(other, player);
}

void Presence::Tell(int listener, int player) {
  war::FriendStatusResponse update;
  update.set_fid(players_.Get(player).user().uid());
  update.set_status(qz::ToInt(StatusOf(player)));
  sessions_.Send<qz::RequestID::UpdateStatus>(listener, update);
}

}  // namespace server
