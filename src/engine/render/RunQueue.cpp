/*
 * Sorts pieces into runs by texture and grey flag, reaching back past runs they do not touch. The
 * boxes kept for a run decide how far back a piece may go, so they may be too large but must never
 * miss a piece.
 */
#include "engine/render/RunQueue.h"

#include <algorithm>

namespace engine {
namespace {

// A run keeps no more boxes than this: the last one then takes in all further pieces.
constexpr std::size_t kMostBoxes = 32;

void Cover(std::vector<Rect>& covered, const Rect& box) {
  if (covered.empty() || (covered.size() < kMostBoxes && !covered.back().Intersects(box))) {
    covered.push_back(box);
    return;
  }
  // Boxes from 0 to 10 and from 30 to 40 become one from 0 to 40; the gap can only cost an extra
  // run.
  Rect& last = covered.back();
  last = Rect::Between({std::min(last.Left(), box.Left()), std::min(last.Bottom(), box.Bottom())},
                       {std::max(last.Right(), box.Right()), std::max(last.Top(), box.Top())});
}

}  // namespace

RunQueue::Run& RunQueue::Place(Texture* texture, bool grey, const Rect& box) {
  Run* open = FindOpenRun(texture, grey, box);
  Run& run = open ? *open : StartRun(texture, grey);
  Cover(run.covered, box);
  return run;
}

RunQueue::Run* RunQueue::FindOpenRun(const Texture* texture, bool grey, const Rect& box) {
  const auto overlaps = [&box](const Rect& other) { return other.Intersects(box); };
  for (std::size_t index = count_; index-- > 0;) {
    Run& run = runs_[index];
    // Tested before the overlap, since pieces within one run keep their order anyway.
    if (run.texture == texture && run.grey == grey) return &run;
    if (std::ranges::any_of(run.covered, overlaps)) break;
  }
  return nullptr;
}

RunQueue::Run& RunQueue::StartRun(Texture* texture, bool grey) {
  // Growing may move the runs, so a Run from an earlier Place must not be kept.
  if (count_ == runs_.size()) runs_.emplace_back();
  Run& run = runs_[count_++];
  run.texture = texture;
  run.grey = grey;
  run.vertices.clear();
  run.indices.clear();
  run.covered.clear();
  return run;
}

}  // namespace engine
