/*
 * Opens a plain TCP socket, sends raw bytes on it and watches for the server to hang up. The
 * socket is bound to the source address before it connects, so the server sees the caller come
 * from there.
 */
#include "support/server/Caller.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace test {

Caller::Caller(int port, const std::string& source) {
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
  inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  const sockaddr_in to{.sin_family = AF_INET,
                       .sin_port = htons(static_cast<std::uint16_t>(port)),
                       .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const bool connected =
      bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
      connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
  EXPECT_TRUE(connected) << "cannot connect from " << source << " to port " << port;
}

Caller::~Caller() {
  if (socket_ >= 0) close(socket_);
}

// Leaves -1 behind, so that the destructor of the moved-from object does not close the descriptor.
Caller::Caller(Caller&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

bool Caller::Send(std::string_view bytes) {
  // send gives -1 on failure, which cmp_equal keeps apart from any size. The flags turn a dead
  // link or a full buffer into false, instead of a SIGPIPE or a wait.
  return std::cmp_equal(send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT),
                        bytes.size());
}

bool Caller::IsClosed(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::array<char, 4096> ignored;
  for (;;) {
    // The end of the stream shows only after all bytes before it are read, so these are drained
    // first. With no patience this still makes one full pass.
    const ssize_t size = recv(socket_, ignored.data(), ignored.size(), MSG_DONTWAIT);
    if (size == 0 || (size < 0 && errno != EAGAIN)) return true;
    if (size > 0) continue;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd input{.fd = socket_, .events = POLLIN, .revents = 0};
    poll(&input, 1, static_cast<int>(left.count()));
  }
}

}  // namespace test
