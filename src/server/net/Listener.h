// The game's TCP port. It never blocks on a client, and serves all of them in turn.
#pragma once

#include <memory>
#include <string>

#include "server/Clock.h"
#include "server/net/Peer.h"

namespace server {

class Listener {
 public:
  // Throws Failure when the port cannot be had.
  Listener(const std::string& address, int port, PeerObserver& observer);
  ~Listener();

  int Port() const;

  // Sleeps until a socket needs attention. Touches neither peers' output nor the observer, so the
  // game may be used by another thread meanwhile.
  void Wait(Millis limit);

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
