// Sockets on loopback, for what stands between the clients of a world and its game port.
#pragma once

#include <vector>

namespace test {

// A listening socket on a free port of loopback that does not block; the world's clients are
// pointed at it.
int ListenOnLoopback(int& port);
// A connection to that port of loopback, or -1 while nothing serves there. Each write leaves as the
// piece it is.
int DialLoopback(int port);
// Each write to the socket leaves as the piece it is.
void SendAtOnce(int socket);

// A client that waits on the listener, with a new connection of its own to the server's port.
struct Passage {
  int client;
  int server;
};
// Takes the clients that wait, each with its passage; a client is turned away while the server
// does not serve.
std::vector<Passage> AcceptPassages(int listener, int serverPort);

}  // namespace test
