#include "rules/TileSearch.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "rules/Constants.h"

namespace qz {
namespace {

constexpr int kDirections = OrientationAll.size();

// Sector s, from 1 to 8, lies between the steps s and s + 1; the zero vector is in sector 0.
int SectorOf(Point v) {
  if (v.x == 0) return v.y > 0 ? 1 : v.y < 0 ? 5 : 0;
  const double slope = v.y / v.x;
  const int quarter = slope > 1 ? 1 : slope > 0 ? 2 : slope > -1 ? 3 : 4;
  return v.x > 0 ? quarter : quarter + kDirections / 2;
}

// The two steps that bound a sector and the next one on each side; all eight for sector 0.
std::vector<Tile> OrientationOrder(int sector) {
  if (sector == 0) return {OrientationAll.begin(), OrientationAll.end()};
  std::vector<Tile> steps;
  for (const int turn : {0, 1, 2, -1}) {
    steps.push_back(OrientationAll[(sector - 1 + turn + kDirections) % kDirections]);
  }
  return steps;
}

// The queue of a breadth-first search, which every tile of the grid enters at most once.
class Frontier {
 public:
  struct Entry {
    Tile tile;
    int steps = 0;
  };

  explicit Frontier(Tile last) : last_(last), entered_(static_cast<size_t>(last.x) * last.y) {}

  void Enter(Tile tile, int steps) {
    if (tile.x < 1 || tile.x > last_.x || tile.y < 1 || tile.y > last_.y) return;
    const size_t index = static_cast<size_t>(tile.y - 1) * last_.x + (tile.x - 1);
    if (entered_[index]) return;
    entered_[index] = true;
    queue_.push_back({tile, steps});
  }

  bool IsEmpty() const { return next_ == queue_.size(); }
  Entry Take() { return queue_[next_++]; }

 private:
  Tile last_;
  std::vector<bool> entered_;
  std::vector<Entry> queue_;
  size_t next_ = 0;
};

}  // namespace

Tile GetGridForPos(Point position) {
  return {static_cast<int>(std::ceil(position.x / TILE_WIDTH)),
          static_cast<int>(std::ceil(position.y / TILE_HEIGHT))};
}

Tile SeekNearestFor8(const OccupancyGrid& grid, Point from, Point to, SeekMode mode,
                     bool stopAtSeekerDistance) {
  const Tile seeker = GetGridForPos(from);
  if (grid.last.x < 1 || grid.last.y < 1) return seeker;
  const Tile target = GetGridForPos(to);
  const auto order =
      OrientationOrder(SectorOf(mode == SeekMode::TowardSeeker ? from - to : to - from));

  Frontier frontier(grid.last);
  frontier.Enter({std::clamp(target.x, 1, grid.last.x), std::clamp(target.y, 1, grid.last.y)}, 0);
  std::optional<int> seekerSteps;
  while (!frontier.IsEmpty()) {
    const auto [tile, steps] = frontier.Take();
    if (tile == seeker) seekerSteps = steps;
    if (stopAtSeekerDistance && seekerSteps && *seekerSteps < steps) break;
    if (!grid.isTaken(tile)) return tile;
    for (const Tile step : order) frontier.Enter({tile.x + step.x, tile.y + step.y}, steps + 1);
  }
  return seeker;
}

}  // namespace qz
