// A bad network between the clients of a world and its game port: a proxy on loopback, stepped in
// the world's frames, that holds what passes for a while, splits it at random bytes, glues the
// pieces that fall due together, and now and then cuts a connection.
//
//   test::World world;
//   test::RoughNetwork network(world, {.seed = 7});
//   test::OnlineGame ann(world, "Ann");
//   ann.Join();  // by way of the proxy
#pragma once

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "support/client/OnlineGame.h"

namespace test {

class RoughNetwork : public WorldPart {
 public:
  struct Manner {
    unsigned seed = 1;
    // How long each piece is held, in seconds of the world; the order of the bytes is kept.
    double shortestDelay = 0.01;
    double longestDelay = 0.25;
    std::size_t longestPiece = 48;  // bytes
    // The average life of a connection before it is cut; zero for never.
    double secondsBetweenCuts = 0;
  };

  struct Counts {
    int connections = 0;
    int cuts = 0;
    long pieces = 0;
    long gluedWrites = 0;  // writes of more than one piece
  };

  // Points the world's clients at itself.
  RoughNetwork(World& world, Manner manner);
  ~RoughNetwork() override;

  void Step(double seconds) override;
  // While off, connections live on; once on again, each has a new life before it is cut.
  void SetCutting(bool cutting);
  const Counts& GetCounts() const { return counts_; }

 private:
  struct Piece {
    double due;
    std::string bytes;
  };
  // One way of a connection.
  struct Stream {
    int from;
    int to;
    std::deque<Piece> pieces;
    std::string unsent;  // due, but not taken by the receiver yet
  };
  struct Connection {
    Stream up;  // to the server
    Stream down;
    double cutAt;
  };

  void Accept();
  // False once the stream is over, from either end.
  bool Carry(Stream& stream);
  double Delay();
  double LifeOfAConnection();
  static void Close(Connection& connection);

  Manner manner_;
  std::mt19937 dice_;
  int listener_ = -1;
  double now_ = 0;
  bool cutting_ = true;
  std::vector<Connection> connections_;
  Counts counts_;
};

}  // namespace test
