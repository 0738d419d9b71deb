// The door to the game: joins connections to players and routes their requests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/Calendar.h"
#include "server/Router.h"
#include "server/net/Peer.h"

namespace server {

class Game;

class Gateway final : public PeerObserver {
 public:
  explicit Gateway(Game& game);

  void OnOpened(Peer& peer) override;
  void OnFrame(Peer& peer, const protocol::Frame& frame) override;
  void OnClosed(Peer& peer) override;

 private:
  struct Visitor {
    std::uint64_t serial = 0;  // tells it from a later peer at the same address
    std::optional<int> player;
    // A game that has lost its link sends what it had queued just ahead of its rejoin.
    std::vector<protocol::Frame> early;
    std::size_t earlyBytes = 0;
  };

  void Hold(Peer& peer, const protocol::Frame& frame);
  void Join(Peer& peer, const war::UserLoginRequest& request);
  std::optional<int> Identify(const war::UserLoginRequest& request);
  qz::TimeStamp OldestJoinTime() const;
  bool IsJoinTimeFresh(std::string_view id, qz::TimeStamp time) const;
  void TakeJoinTime(std::string_view id, qz::TimeStamp time);
  void Welcome(int player, bool isLogin);
  void Leave(Peer& peer);
  void Serve(Peer& peer, qz::RequestID id, const google::protobuf::Message& request);

  Game& game_;
  Router router_;
  std::map<Peer*, Visitor> visitors_;
  // The `now` of each account's last join of late. A join must be later than that, and no earlier
  // than the start, since what came before is forgotten.
  std::map<std::string, qz::TimeStamp, std::less<>> lastJoins_;
  std::size_t joinTimesSweptAt_;  // the count of join times beyond which they are swept next
  const qz::TimeStamp startedAt_;
  std::uint64_t lastSerial_ = 0;
};

}  // namespace server
