// What the server cannot work around: a port in use, an unreadable setting, a failing disk.
#pragma once

#include <stdexcept>

namespace server {

// Thrown while starting, and by storage, where Game::Transact undoes the work in hand.
// Whatever a player may simply be refused is a qz::ErrorCode instead.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace server
