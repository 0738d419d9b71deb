// Who is online, and the messages on their way to them.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "protocol/Frame.h"
#include "protocol/MessageTable.h"

namespace server {

class Peer;

// A message too large for a frame is logged and goes without its body, so that it is still
// answered.
std::string EncodeFrame(qz::RequestID id, const google::protobuf::MessageLite& body);

// Messages wait here until the work that caused them is saved: nothing is acknowledged early.
class Sessions {
 public:
  void Attach(int player, Peer& peer) { peers_[player] = &peer; }
  void Detach(int player) { peers_.erase(player); }
  Peer* PeerOf(int player) const;
  bool IsOnline(int player) const { return peers_.contains(player); }
  std::vector<int> Online() const;

  // Nothing is kept for a player who is offline.
  template <qz::RequestID Id>
  void Send(int player, const protocol::Response<Id>& message = {}) {
    SendFrames(player, EncodeFrame(Id, message));
  }
  void SendFrames(int player, std::string frames);
  // Goes out ahead of everything that waits.
  void SendReply(int player, std::string frame);

  void Deliver();
  // Also cuts off those who were to get something: a game that misses a reply or a verdict would
  // wait for ever, while one that joins again asks for what it lacks. All but `answered`, whose
  // request is answered with its failure instead.
  void Discard(std::optional<int> answered);

 private:
  std::unordered_map<int, Peer*> peers_;  // looked up for every turn of every room
  std::deque<std::pair<int, std::string>> waiting_;
};

}  // namespace server
