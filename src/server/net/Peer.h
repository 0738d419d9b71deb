// The two faces between the sockets and the game: a connection, and whoever listens to it.
#pragma once

#include <string_view>

#include "protocol/Frame.h"

namespace server {

// Neither call acts at once or calls back, so both are safe in the middle of any work.
class Peer {
 public:
  virtual ~Peer() = default;

  virtual void Write(std::string_view frames) = 0;
  // Marks it as a player's: it no longer counts among the strangers that make room for newcomers.
  virtual void Admit() = 0;
  // Ends the connection after what was written. No further frame of it is handed on.
  virtual void Close() = 0;
};

class PeerObserver {
 public:
  virtual ~PeerObserver() = default;

  virtual void OnOpened(Peer& peer) = 0;
  virtual void OnFrame(Peer& peer, const protocol::Frame& frame) = 0;
  // The last call for a peer.
  virtual void OnClosed(Peer& peer) = 0;
};

}  // namespace server
