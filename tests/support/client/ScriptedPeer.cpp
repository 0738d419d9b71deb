/*
 * Plays one end of a TCP connection by hand: the constructor binds a listener, Listen opens it,
 * and Accept takes the connection that Write and Read then use. Accept and Read return at once, so
 * a test polls them between the client's steps.
 */
#include "support/client/ScriptedPeer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace test {

ScriptedPeer::ScriptedPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port is still zero here, so the kernel picks a free one, which getsockname then reads
  // back.
  EXPECT_EQ(bind(listener_, generic, size), 0);
  getsockname(listener_, generic, &size);
  port_ = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
  HangUp();
  close(listener_);
}

void ScriptedPeer::Listen() { EXPECT_EQ(listen(listener_, SOMAXCONN), 0); }

bool ScriptedPeer::Accept() {
  const int accepted = accept(listener_, nullptr, nullptr);
  if (accepted < 0) return false;
  // Only now, so that an Accept that finds nobody keeps the current connection.
  HangUp();
  connection_ = accepted;
  const int on = 1;
  setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return true;
}

void ScriptedPeer::HangUp() {
  if (connection_ >= 0) close(std::exchange(connection_, -1));
}

void ScriptedPeer::Write(std::string_view bytes) {
  EXPECT_EQ(send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

std::string ScriptedPeer::Read() {
  std::string bytes;
  std::array<char, 4096> buffer;
  for (ssize_t size; (size = recv(connection_, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0;) {
    bytes.append(buffer.data(), size);
  }
  return bytes;
}

}  // namespace test
