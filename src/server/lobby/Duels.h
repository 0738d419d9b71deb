// Challenges between friends that wait for their answer, put back as they were when the work that
// changed them is undone.
#pragma once

#include <cstdint>
#include <map>

#include "rules/enums/ErrorCode.h"

namespace server {

class Game;

class Duels {
 public:
  explicit Duels(Game& game) : game_(game) {}

  qz::ErrorCode Challenge(int challenger, int challenged);
  qz::ErrorCode Accept(int challenged);
  // Refuses or withdraws, and tells the other side.
  void CallOff(int player);

 private:
  struct Side {
    int opponent;
    bool challenged;
  };

  // Returns the opponent.
  int Conclude(int player, bool accepted);

  Game& game_;
  std::map<int, Side> sides_;
  std::uint64_t kept_ = 0;
};

}  // namespace server
