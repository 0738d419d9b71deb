// The game's TCP port. It never blocks on a client, and serves all of them in turn.
#pragma once

#include <functional>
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
  // Files the port leaves to the rest of the process (the web service, the database, the
  // replays) when its limit of open files comes near.
  static constexpr int kFileReserve = 32;
  // When a newcomer reaches that reserve, or no file is left, one in this many strangers goes at
  // once, the oldest first, and the port rests while their files are given back.
  static constexpr std::size_t kStrangersShedForFiles = 4;
  static constexpr Millis kAcceptPause{10};
  // Callers taken each time the port holds the game; more wait for the next round, so that a
  // flood of callers, even one closed as soon as it is taken, cannot keep the game from its turns.
  static constexpr std::size_t kCallersPerRound = 64;
};

// Runs the work while it holds the game, which the observer and every peer's Admit and Close
// need. Peers may be written to from any thread that holds the game.
using GameHold = std::function<void(const std::function<void()>& work)>;

// The connections are shared among loops, each with its own sockets, time-outs and output to
// send. Without threads the caller turns them all with Poll; with, each loop has a thread of its
// own between Start and Stop. A connection's output is sent by its own loop,
// without the game, so that a burst of turns for many players goes out on all threads at once.
class Listener {
 public:
  // Throws Failure when the port cannot be had.
  Listener(const std::string& address, int port, PeerObserver& observer, const Clock& clock,
           GameHold hold, int loops, bool threaded);
  ~Listener();

  int Port() const;

  // Without threads. Sleeps until a socket of the first loop needs attention.
  void Wait(Millis limit);
  // When a time-out of the first loop falls due, if any is pending.
  std::optional<Millis> NextTime() const;
  // Accepts connections, hands on a few frames of each and sends what was written. False when
  // there was nothing to do. Call it without holding the game.
  bool Poll();

  // With threads. Stop returns when they have; call it without holding the game.
  void Start();
  void Stop();

 private:
  class Connection;
  struct Loop;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server
