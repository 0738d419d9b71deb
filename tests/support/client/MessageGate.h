// A network between the clients of a world and its game port that keeps back the server's messages
// of chosen ids until the test lets them go, so that a test can choose the order in which two
// messages of the server arrive. Everything else passes in its order at once.
//
//   test::World world;
//   test::MessageGate gate(world);
//   gate.KeepBack(qz::RequestID::GetItemList);
//   ...
//   gate.LetGo(qz::RequestID::GetItemList);
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "protocol/FrameReader.h"
#include "support/client/OnlineGame.h"

namespace test {

class MessageGate : public WorldPart {
 public:
  // Points the world's clients at itself.
  explicit MessageGate(World& world);
  ~MessageGate() override;

  void Step(double seconds) override;
  // From now on, messages of that id wait at the gate.
  void KeepBack(qz::RequestID id) { kept_.insert(id); }
  // What waits of that id goes on, ahead of what comes after, and the next ones pass.
  void LetGo(qz::RequestID id);
  // How many messages of that id wait.
  int CountWaiting(qz::RequestID id) const;

 private:
  struct Connection {
    int client = -1;
    int server = -1;
    protocol::FrameReader reader{protocol::FrameReader::Delivery::AtOnce};
    std::vector<protocol::Frame> waiting;  // from the server, kept back
    std::string toClient;
    std::string toServer;
  };

  void Accept();
  // False once the connection is over, from either end.
  bool Carry(Connection& connection);

  int listener_ = -1;
  std::set<qz::RequestID> kept_;
  std::deque<Connection> connections_;
};

}  // namespace test
