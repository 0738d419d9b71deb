/*
 * Hands out indices from a shared counter to the calling thread and to helpers, which are started
 * while cores are idle. The caller works too, so a nested loop gets on even when no core is left.
 */
#include "bake/core/Parallel.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "bake/core/BakeError.h"

namespace bake {
namespace {

// One core is the caller's. An unknown count of 0 gives -1, and then no helper starts.
std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool ClaimCore() {
  // Claims before looking, so two threads cannot both take the last core; a failed claim is
  // returned.
  if (idleCores-- > 0) return true;
  ++idleCores;
  return false;
}

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::mutex failuresMutex;
  std::set<std::string> failures;

  const auto workOnNext = [&] {
    const std::size_t index = next++;
    if (index >= count) return false;
    try {
      work(index);
    } catch (const std::exception& error) {
      const std::scoped_lock lock(failuresMutex);
      failures.insert(error.what());
    }
    return true;
  };

  std::vector<std::jthread> helpers;
  do {
    // Cores come free as other loops end, so the caller looks again before each item.
    while (next + helpers.size() + 1 < count && ClaimCore()) {
      helpers.emplace_back([&] {
        while (workOnNext()) {
        }
        ++idleCores;
      });
    }
  } while (workOnNext());
  // Joins the helpers, which use the locals above; after this, failures can be read without the
  // lock.
  helpers.clear();

  if (!failures.empty()) throw BakeError(fmt::format("{}", fmt::join(failures, "\n")));
}

}  // namespace bake
