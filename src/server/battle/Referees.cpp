/*
 * Carries each case from waiting_ through a referee's thread to ruled_, where HandBack picks up
 * the result. Work holds mutex_ except while it judges, so Take and HandBack need not wait for a
 * battle to be played. due_ wakes the threads for work or for stopping, and idle_ wakes AwaitIdle
 * after each ruling.
 */
#include "server/battle/Referees.h"

#include <malloc.h>

namespace server {

Referees::Referees(int threads, std::size_t maxWaiting) : maxWaiting_(maxWaiting) {
  for (int thread = 0; thread < threads; ++thread) threads_.emplace_back([this] { Work(); });
}

Referees::~Referees() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  due_.notify_all();
  threads_.clear();  // joins
}

bool Referees::Take(Judge judge, Then then) {
  if (threads_.empty()) {
    battle::Ruling ruling = judge();
    const std::scoped_lock lock(mutex_);
    ruled_.push_back({std::move(then), std::move(ruling)});
    return true;
  }
  {
    const std::scoped_lock lock(mutex_);
    if (waiting_.size() >= maxWaiting_) return false;
    waiting_.push_back({std::move(judge), std::move(then)});
  }
  due_.notify_one();
  return true;
}

void Referees::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    due_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Case next = std::move(waiting_.front());
    waiting_.pop_front();
    // Counted under the same lock that empties the queue, so AwaitIdle cannot take a case in hand
    // for no case at all.
    ++busy_;
    lock.unlock();
    battle::Ruling ruling = next.judge();
    next.judge = {};
    // A ruling's battle is gone: its memory goes back, rather than waiting in this thread's arena.
    malloc_trim(0);
    lock.lock();
    --busy_;
    ruled_.push_back({std::move(next.then), std::move(ruling)});
    idle_.notify_all();
    if (wake_) wake_();
  }
}

bool Referees::HandBack(const std::function<void(const std::function<void()>&)>& run) {
  std::vector<Ruled> ruled;
  {
    const std::scoped_lock lock(mutex_);
    // Swapped out so that the callbacks run without the lock: one of them may call Take, which
    // locks the same mutex.
    ruled.swap(ruled_);
  }
  for (Ruled& each : ruled) run([&each] { each.then(std::move(each.ruling)); });
  return !ruled.empty();
}

void Referees::AwaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return waiting_.empty() && busy_ == 0; });
}

bool Referees::HasRulings() {
  const std::scoped_lock lock(mutex_);
  return !ruled_.empty();
}

}  // namespace server
