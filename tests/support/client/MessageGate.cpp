/*
 * Relays bytes between clients and the server, and sorts the server's side into frames so that
 * chosen ids can be held back. In each world frame, Step accepts new clients and then carries both
 * directions of the open connections. Client bytes pass through unparsed, while server frames go
 * either to the waiting list or, written out again, to the outgoing buffer. LetGo moves frames
 * from the first to the second, and the next Carry sends them.
 */
#include "support/client/MessageGate.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "protocol/BigEndian.h"
#include "support/client/Loopback.h"

namespace test {
namespace {

// Rebuilds the wire form: a length, the id, the body. The length counts the id and the body but
// not itself.
void AppendFrame(std::string& bytes, const protocol::Frame& frame) {
  protocol::AppendShort(bytes,
                        static_cast<std::uint16_t>(protocol::kShortSize + frame.body.size()));
  protocol::AppendShort(bytes, static_cast<std::uint16_t>(frame.id));
  bytes += frame.body;
}

// Whatever has come from the socket, appended; false once its peer has gone.
bool Receive(int socket, std::string& bytes) {
  std::array<char, 4096> buffer;
  ssize_t size = 0;
  while ((size = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
    bytes.append(buffer.data(), static_cast<std::size_t>(size));
  }
  // Zero means that the peer closed in good order. After a negative size, errno tells an empty
  // socket from a broken one.
  return size != 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

// False once the peer has gone.
bool Deliver(int socket, std::string& bytes) {
  if (bytes.empty()) return true;
  const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
  // A partial send keeps its tail for the next frame: if 60 of 100 bytes were taken, 40 stay. When
  // the socket is full, sent is -1 and nothing is erased.
  bytes.erase(0, static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
  return true;
}

}  // namespace

MessageGate::MessageGate(World& world) : WorldPart(world) {
  int port = 0;
  listener_ = ListenOnLoopback(port);
  world.SetGamePort(port);
}

MessageGate::~MessageGate() {
  // Port 0 makes the world hand out the server's own port again.
  world_.SetGamePort(0);
  for (const Connection& connection : connections_) {
    close(connection.client);
    close(connection.server);
  }
  close(listener_);
}

void MessageGate::Step(double /*seconds*/) {
  Accept();
  std::erase_if(connections_, [this](Connection& connection) {
    if (Carry(connection)) return false;
    close(connection.client);
    close(connection.server);
    return true;
  });
}

void MessageGate::LetGo(qz::RequestID id) {
  kept_.erase(id);
  for (Connection& connection : connections_) {
    std::erase_if(connection.waiting, [&](const protocol::Frame& frame) {
      if (frame.id != id) return false;
      AppendFrame(connection.toClient, frame);
      return true;
    });
  }
}

int MessageGate::CountWaiting(qz::RequestID id) const {
  int count = 0;
  for (const Connection& connection : connections_) {
    count += static_cast<int>(std::ranges::count(connection.waiting, id, &protocol::Frame::id));
  }
  return count;
}

void MessageGate::Accept() {
  for (const auto [client, server] : AcceptPassages(listener_, world_.server.GamePort())) {
    connections_.push_back({.client = client, .server = server});
  }
}

bool MessageGate::Carry(Connection& connection) {
  bool open = Receive(connection.client, connection.toServer);
  std::string fromServer;
  // Receive stands on the left so that the server's side is read even when the client has already
  // gone.
  open = Receive(connection.server, fromServer) && open;
  const std::optional<std::vector<protocol::Frame>> frames = connection.reader.Feed(fromServer);
  if (!frames) return false;
  for (const protocol::Frame& frame : *frames) {
    if (kept_.contains(frame.id)) {
      connection.waiting.push_back(frame);
    } else {
      AppendFrame(connection.toClient, frame);
    }
  }
  return Deliver(connection.server, connection.toServer) &&
         Deliver(connection.client, connection.toClient) && open;
}

}  // namespace test
