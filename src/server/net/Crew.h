// A few threads that share out one batch of independent work with the caller, who waits for all.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class Crew {
 public:
  explicit Crew(int helpers);
  ~Crew();
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  // Calls `work` once for each index below `count`, on the helpers and the calling thread, and
  // returns when all calls have. Calls for different indices must not touch the same things.
  void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);

 private:
  void Help();
  void TakeShare();

  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  std::uint64_t batch_ = 0;  // counts the batches, so that a helper takes each one once
  bool stopping_ = false;
  const std::function<void(std::size_t)>* work_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_ = 0;
  int busy_ = 0;
  std::vector<std::thread> helpers_;
};

}  // namespace server
