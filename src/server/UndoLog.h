// How to put back what a piece of work has changed in memory, for when its transaction is undone.
// Whatever keeps state beside the database (rooms, queues, who is busy) writes here, as it changes
// that state, the step that restores it; a work that is saved forgets the steps.
#pragma once

#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace server {

class UndoLog {
 public:
  using Step = std::function<void()>;

  // Outside a piece of work, as in a turn, nothing can be undone and nothing is kept.
  void Begin() {
    steps_.clear();
    open_ = true;
    ++work_;
  }
  void OnUndo(Step step) {
    if (open_) steps_.push_back(std::move(step));
  }
  // Copies small state the first time that a piece of work changes it, to put back the copies if
  // the work is undone. `keptIn` is the owner's note of the work that last made copies.
  template <typename... States>
  void Keep(std::uint64_t& keptIn, States&... states) {
    if (!open_ || std::exchange(keptIn, work_) == work_) return;
    OnUndo([&states..., copies = std::tuple(states...)]() mutable {
      std::tie(states...) = std::move(copies);
    });
  }
  // The latest change is put back first.
  void Undo() {
    open_ = false;
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) (*step)();
    steps_.clear();
  }
  void Forget() {
    open_ = false;
    steps_.clear();
  }

 private:
  std::vector<Step> steps_;
  bool open_ = false;
  std::uint64_t work_ = 0;  // counts the pieces of work begun
};

}  // namespace server
