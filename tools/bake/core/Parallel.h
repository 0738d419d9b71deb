// Spreads independent work over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace bake {

// Calls `work` with every index below `count`. Calls may nest: all share one budget of threads.
// Every item is tried; the failures are then thrown together as one BakeError.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace bake
