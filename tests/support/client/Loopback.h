// Sockets on loopback, for what stands between the clients of a world and its game port.
#pragma once

namespace test {

// A listening socket on a free port of loopback that does not block; the world's clients are
// pointed at it.
int ListenOnLoopback(int& port);
// A connection to that port of loopback, or -1 while nothing serves there. Each write leaves as the
// piece it is.
int DialLoopback(int port);
// Each write to the socket leaves as the piece it is.
void SendAtOnce(int socket);

}  // namespace test
