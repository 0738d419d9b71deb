/*
 * Hands one batch at a time to waiting threads: ForEach publishes the work under the mutex and
 * raises the batch number, then claims indexes from the shared counter alongside the helpers until
 * none is left.
 */
#include "server/net/Crew.h"

namespace server {

Crew::Crew(int helpers) {
  for (int helper = 0; helper < helpers; ++helper) helpers_.emplace_back([this] { Help(); });
}

Crew::~Crew() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void Crew::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
  {
    const std::scoped_lock lock(mutex_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    // Every helper must report back, even one that finds no index left, so that no helper still
    // reads these fields when the next batch replaces them.
    busy_ = static_cast<int>(helpers_.size());
    ++batch_;
  }
  started_.notify_all();
  TakeShare();
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return busy_ == 0; });
  work_ = nullptr;
}

void Crew::Help() {
  std::uint64_t done = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    started_.wait(lock, [&] { return stopping_ || batch_ != done; });
    if (stopping_) return;
    done = batch_;
    lock.unlock();
    TakeShare();
    lock.lock();
    if (--busy_ == 0) finished_.notify_one();
  }
}

void Crew::TakeShare() {
  for (std::size_t index = next_++; index < count_; index = next_++) (*work_)(index);
}

}  // namespace server
