// The wins and losses of an arena run, with the chest that it has earned and the next one.
#pragma once

#include <functional>
#include <string_view>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace qz {
struct ArenaInfo;
}

namespace client {

class ArenaScore {
 public:
  using OnBoxTouch = std::function<void(const qz::ArenaInfo& tier)>;

  ArenaScore(Node& panel, OnBoxTouch onBoxTouch);

  void UpdataWinAndLost(int wins, int losses);

 private:
  void ShowChests(int wins, bool isOver);
  // `which` is "now" or "next"; no tier hides it.
  void ShowChest(std::string_view which, const qz::ArenaInfo* tier);

  Node& panel_;
  OnBoxTouch onBoxTouch_;
  double currentChestX_;  // while the next one stands beside it
};

}  // namespace client
