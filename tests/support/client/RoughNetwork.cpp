/*
 * Passes bytes between clients and the server through a queue of randomly sized, randomly delayed
 * pieces. Step advances the proxy's own clock, accepts clients, and carries both streams of each
 * connection, dropping those that have ended or reached their cut time. Carry does the work for
 * one direction: read, split, stamp with a due time, then join what is due and send it. Sizes,
 * delays and lifetimes come from one seeded generator, so the order of the draws matters.
 */
#include "support/client/RoughNetwork.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "support/client/Loopback.h"

namespace test {

RoughNetwork::RoughNetwork(World& world, Manner manner)
    : WorldPart(world), manner_(manner), dice_(manner.seed) {
  int port = 0;
  listener_ = ListenOnLoopback(port);
  world.SetGamePort(port);
}

RoughNetwork::~RoughNetwork() {
  world_.SetGamePort(0);
  for (Connection& connection : connections_) Close(connection);
  close(listener_);
}

void RoughNetwork::Step(double seconds) {
  now_ += seconds;
  Accept();
  std::erase_if(connections_, [this](Connection& connection) {
    const bool isCut = cutting_ && now_ >= connection.cutAt;
    const bool isOver = !Carry(connection.up) || !Carry(connection.down);
    if (!isCut && !isOver) return false;
    // A connection that ended by itself in the same frame is not counted as a cut.
    counts_.cuts += isCut && !isOver;
    Close(connection);
    return true;
  });
}

void RoughNetwork::SetCutting(bool cutting) {
  cutting_ = cutting;
  // Lifetimes are drawn afresh from now; otherwise, connections whose time ran out while cutting
  // was off would all be cut at once.
  for (Connection& connection : connections_) connection.cutAt = now_ + LifeOfAConnection();
}

void RoughNetwork::Accept() {
  for (const auto [client, server] : AcceptPassages(listener_, world_.server.GamePort())) {
    ++counts_.connections;
    connections_.push_back({.up = {.from = client, .to = server},
                            .down = {.from = server, .to = client},
                            .cutAt = now_ + LifeOfAConnection()});
  }
}

bool RoughNetwork::Carry(Stream& stream) {
  std::array<char, 4096> buffer;
  ssize_t size = 0;
  while ((size = recv(stream.from, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
    for (std::size_t start = 0; start < static_cast<std::size_t>(size);) {
      const std::size_t length = std::uniform_int_distribution<std::size_t>(
          1, std::min(manner_.longestPiece, size - start))(dice_);
      const double last = stream.pieces.empty() ? now_ : stream.pieces.back().due;
      // A piece is never due before the one ahead of it, which keeps the bytes in order. If the
      // last is due at 1.20 and a new one would be due at 1.05, it gets 1.20 too, and both leave
      // in one write.
      stream.pieces.push_back({std::max(last, now_ + Delay()), {buffer.data() + start, length}});
      start += length;
      ++counts_.pieces;
    }
  }
  const bool isOver = size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);

  int glued = 0;
  for (; !stream.pieces.empty() && stream.pieces.front().due <= now_; ++glued) {
    stream.unsent += stream.pieces.front().bytes;
    stream.pieces.pop_front();
  }
  counts_.gluedWrites += glued > 1;
  if (!stream.unsent.empty()) {
    const ssize_t sent =
        send(stream.to, stream.unsent.data(), stream.unsent.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    // What the receiver did not take stays in front, and later pieces are appended behind it.
    stream.unsent.erase(0, std::max<ssize_t>(sent, 0));
  }
  return !isOver;
}

double RoughNetwork::Delay() {
  return std::uniform_real_distribution(manner_.shortestDelay, manner_.longestDelay)(dice_);
}

double RoughNetwork::LifeOfAConnection() {
  // The clock never reaches infinity, so such a connection is never cut.
  if (manner_.secondsBetweenCuts <= 0) return std::numeric_limits<double>::infinity();
  // The distribution takes a rate, the inverse of the average: 20 seconds between cuts give 0.05.
  return std::exponential_distribution(1 / manner_.secondsBetweenCuts)(dice_);
}

void RoughNetwork::Close(Connection& connection) {
  // The two streams share the same two descriptors, so closing both from ends closes each socket
  // exactly once.
  close(connection.up.from);
  close(connection.down.from);
}

}  // namespace test
