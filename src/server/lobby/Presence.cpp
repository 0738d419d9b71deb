#include "server/lobby/Presence.h"

#include <utility>

#include "protocol/pb/FriendProto.pb.h"
#include "server/Sessions.h"
#include "server/storage/PlayerStore.h"

namespace server {

using qz::FriendStatus;

void Presence::OnJoined(int player) { touched_.insert(player); }

void Presence::OnLeft(int player) { End(player, Pursuit::OfflineBattle); }

void Presence::Begin(int player, Pursuit pursuit) {
  pursuits_[player].insert(pursuit);
  touched_.insert(player);
}

void Presence::End(int player, Pursuit pursuit) {
  std::set<Pursuit>& pursuits = pursuits_[player];
  pursuits.erase(pursuit);
  if (pursuits.empty()) pursuits_.erase(player);
  touched_.insert(player);
}

FriendStatus Presence::StatusOf(int player) const {
  if (!sessions_.IsOnline(player)) return FriendStatus::OffLine;
  return pursuits_.contains(player) ? FriendStatus::Busy : FriendStatus::OnLine;
}

void Presence::AnnounceChanges() {
  for (const int player : std::exchange(touched_, {})) {
    const FriendStatus status = StatusOf(player);
    FriendStatus& announced = announced_.try_emplace(player, FriendStatus::OffLine).first->second;
    if (std::exchange(announced, status) != status) Announce(player, status);
    if (status == FriendStatus::OffLine) announced_.erase(player);
  }
}

void Presence::Announce(int player, FriendStatus status) {
  const PlayerRecord& record = players_.Get(player);
  war::FriendStatusResponse update;
  update.set_fid(record.user().uid());
  update.set_status(qz::ToInt(status));
  for (const int other : record.friends()) {
    sessions_.Send<qz::RequestID::UpdateStatus>(other, update);
  }
}

}  // namespace server
