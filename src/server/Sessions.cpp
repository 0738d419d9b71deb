/*
 * Keeps outgoing frames in one queue until the work behind them is settled. Deliver then writes
 * them out in queue order, while Discard drops them and closes the peers that were owed one. Both
 * look a peer up only at that point, so frames for a player who is gone by then are dropped.
 */
#include "server/Sessions.h"

#include <algorithm>
#include <utility>

#include "protocol/ProtobufMsgConfig.h"
#include "rules/Log.h"
#include "server/net/Peer.h"

namespace server {

std::string EncodeFrame(qz::RequestID id, const google::protobuf::MessageLite& body) {
  std::string frame;
  if (!protocol::AppendFrame(frame, id, body)) {
    qz::LogError("{} is too large for a frame", protocol::DescribeId(id));
    protocol::AppendFrame(frame, id);
  }
  return frame;
}

Peer* Sessions::PeerOf(int player) const {
  const auto found = peers_.find(player);
  return found == peers_.end() ? nullptr : found->second;
}

std::vector<int> Sessions::Online() const {
  std::vector<int> players;
  for (const auto& [player, peer] : peers_) players.push_back(player);
  // The map has no order of its own, so sorting makes the result repeatable.
  std::ranges::sort(players);
  return players;
}

void Sessions::SendFrames(int player, std::string frames) {
  waiting_.emplace_back(player, std::move(frames));
}

void Sessions::SendReply(int player, std::string frame) {
  // Of two replies queued before a delivery, the later goes out first.
  waiting_.emplace_front(player, std::move(frame));
}

void Sessions::Discard(std::optional<int> answered) {
  // The queue is already empty when the first peer is closed.
  for (const auto& [player, frames] : std::exchange(waiting_, {})) {
    Peer* peer = PeerOf(player);
    if (peer && player != answered) peer->Close();
  }
}

void Sessions::Deliver() {
  for (const auto& [player, frames] : waiting_) {
    if (Peer* peer = PeerOf(player)) peer->Write(frames);
  }
  waiting_.clear();
}

}  // namespace server
