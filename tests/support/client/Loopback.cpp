/*
 * Opens the loopback sockets that a proxy needs: one listener for clients, and a fresh dial to the
 * server for each client accepted. The descriptors are plain ints, and whoever receives them has
 * to close them.
 */
#include "support/client/Loopback.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

int ListenOnLoopback(int& port) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  // Port 0 lets the kernel pick a free port, which getsockname then reads back.
  sockaddr_in address = Loopback(0);
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(listener, generic, size), 0);
  EXPECT_EQ(listen(listener, SOMAXCONN), 0);
  getsockname(listener, generic, &size);
  port = ntohs(address.sin_port);
  return listener;
}

int DialLoopback(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(port);
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    return -1;
  }
  SendAtOnce(socket);
  return socket;
}

void SendAtOnce(int socket) {
  const int on = 1;
  // Without this, TCP may hold a small write back and merge it with the next.
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::vector<Passage> AcceptPassages(int listener, int serverPort) {
  std::vector<Passage> passages;
  // The listener does not block, so accept4 fails once nobody is waiting, and that ends the loop.
  for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
    const int server = DialLoopback(serverPort);
    if (server < 0) {
      close(client);
      continue;
    }
    SendAtOnce(client);
    passages.push_back({client, server});
  }
  return passages;
}

}  // namespace test
