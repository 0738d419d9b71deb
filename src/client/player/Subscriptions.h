// The message handlers of one piece of the player's data, which last as long as it does.
#pragma once

#include <vector>

#include "client/net/NetManager.h"

namespace client {

class Subscriptions {
 public:
  // The method takes what a handler of that id may take.
  template <qz::RequestID Id, class Owner, class... Args>
  void Add(Owner* owner, void (Owner::*method)(Args...)) {
    tokens_.push_back(
        g_Net->Register<Id>([owner, method](Args... args) { (owner->*method)(args...); }));
  }

 private:
  std::vector<Token> tokens_;
};

}  // namespace client
