// Reads a battle's sounds, particles, skeletons and pictures a few at a time, so that the loader's
// screen keeps moving and no wave waits for a file. The pages of the pictures, the map's and the
// interface's among them, are read on other threads.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace battle {
class GameDataManager;
}  // namespace battle

namespace client {

class Preloader {
 public:
  explicit Preloader(const battle::GameDataManager& battle);

  // One display frame's share.
  void Step();
  bool IsDone() const { return steps_.empty() && picturesLoaded_; }

 private:
  template <class Item, class Load>
  void Plan(const std::vector<Item>& items, std::size_t perFrame, Load load);

  std::deque<std::function<void()>> steps_;
  bool picturesLoaded_ = false;
};

}  // namespace client
