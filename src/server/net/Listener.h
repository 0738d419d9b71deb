// The game's TCP port. It never blocks on a client, and serves all of them in turn.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/Clock.h"
#include "server/net/Peer.h"

namespace server {

// What one caller may cost the others. docs/server.md lists them.
struct ConnectionLimits {
  // Connections that have not joined yet; the oldest makes room for a newcomer.
  static constexpr std::size_t kStrangers = 512;
  static constexpr std::size_t kStrangersPerAddress = 32;
  // How long a frame that has begun may take to arrive whole.
  static constexpr Millis kFrameTime{30'000};
  // How long the port rests when the process has no file left for another connection.
  static constexpr Millis kAcceptPause{10};
};

class Listener {
 public:
  // Throws Failure when the port cannot be had.
  Listener(const std::string& address, int port, PeerObserver& observer, const Clock& clock);
  ~Listener();

  int Port() const;

  // Sleeps until a socket needs attention. Touches neither peers' output nor the observer, so the
  // game may be used by another thread meanwhile.
  void Wait(Millis limit);
  // When a time-out of its own falls due, if any is pending.
  std::optional<Millis> NextTime() const;

  // Accepts connections and hands on a few frames of each. False when there was nothing to do.
  bool Receive();

  // Writes what the sockets will take, and ends the connections that are finished.
  void Flush();

 private:
  class Connection;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server
