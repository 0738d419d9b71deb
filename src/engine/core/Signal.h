// A list of listeners that may connect, disconnect or destroy the signal while being called.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Token.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Token Connect(Listener listener) {
    std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
    auto slot = std::make_shared<Slot>(Slot{std::move(listener)});
    slots_.push_back(slot);
    return Token([slot] { slot->connected = false; });
  }

  // Calls the listeners in the order in which they connected; new ones wait for the next time.
  void Emit(Args... args) const {
    for (const auto slots = slots_; const auto& weak : slots) {
      if (const auto slot = weak.lock(); slot && slot->connected) slot->listener(args...);
    }
  }

 private:
  struct Slot {
    Listener listener;
    bool connected = true;
  };
  std::vector<std::weak_ptr<Slot>> slots_;  // the tokens own them
};

}  // namespace engine
