/*
 * Turns a TMX document into a grid of square walking tiles and finds walks over it. Parse sizes
 * the grid, keeps the objects of layer "build" and closes the tiles under those of layer
 * "blocked". Each tile holds one number, which IsWalkable compares with the set of opened road
 * types at every query, so opening a road type affects the next search without a change to the
 * grid. FindPath turns both ends into tiles, lets SearchSteps record where each tile was reached
 * from, and reads the route backwards from the goal.
 */
#include "battle/map/TileMap.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <queue>

#include "rules/TileSearch.h"

namespace battle {
namespace {

// What a tile holds in place of a road type.
constexpr std::int16_t kOpenGround = 0;
// Shares its range with the road types, so such a tile stays shut only while -1 is not among the
// passable ones.
constexpr std::int16_t kClosed = -1;

constexpr double kMaxMapSide = 20000;  // pixels
constexpr int kUnreached = -1;
// Whole numbers keep the order of the search the same everywhere.
constexpr int kStraightCost = 10;
// About 10 times the square root of 2, the length of a diagonal step.
constexpr int kDiagonalCost = 14;

// Rounds up: a map 1010 pixels wide gets 51 columns, and the last reaches beyond its edge.
int TilesAcross(double pixels) { return static_cast<int>(std::ceil(pixels / TileMap::kTileSize)); }

qz::Point CentreOf(qz::Tile tile) {
  return TileMap::GetPixelPosFromTilePos({tile.x + 0.5, tile.y + 0.5});
}

// Of the shortest walk over open ground.
int CostBetween(qz::Tile a, qz::Tile b) {
  const int across = std::abs(a.x - b.x);
  const int along = std::abs(a.y - b.y);
  // With 5 across and 2 along, 2 steps are diagonal and 3 straight: 14 * 2 + 10 * 3 = 58.
  return kDiagonalCost * std::min(across, along) + kStraightCost * std::abs(across - along);
}

// A missing property gives pugixml's empty attribute, which reads as 0 and tests false, so callers
// need no check on the way.
pugi::xml_attribute PropertyOf(pugi::xml_node object, const char* name) {
  return object.child("properties").find_child_by_attribute("name", name).attribute("value");
}

// In the file y runs down, and a rectangle is given by its top.
qz::Rect RectOf(pugi::xml_node object, double mapHeight) {
  const double height = object.attribute("height").as_double();
  // On a map 1000 high, an object with y 100 and height 50 has its lower edge at 1000 - 100 - 50 =
  // 850.
  return {object.attribute("x").as_double(), mapHeight - object.attribute("y").as_double() - height,
          object.attribute("width").as_double(), height};
}

auto ObjectsOf(pugi::xml_node map, const char* layer) {
  return map.find_child_by_attribute("objectgroup", "name", layer).children("object");
}

}  // namespace

TileMap::TileMap(qz::Size pixelSize)
    : pixelSize_(pixelSize),
      columns_(TilesAcross(pixelSize.width)),
      rows_(TilesAcross(pixelSize.height)),
      roadTypes_(columns_ * rows_, kOpenGround) {}

std::optional<TileMap> TileMap::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string, which Parse turns down.
  return Parse(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::optional<TileMap> TileMap::Parse(std::string_view tmx) {
  pugi::xml_document document;
  if (!document.load_buffer(tmx.data(), tmx.size())) return std::nullopt;
  const pugi::xml_node root = document.child("map");
  const qz::Size size{
      root.attribute("width").as_double() * root.attribute("tilewidth").as_double(),
      root.attribute("height").as_double() * root.attribute("tileheight").as_double()};
  // A missing attribute reads as 0 and fails here. The upper bound limits the grid to 1000 by 1000
  // tiles.
  const auto isSound = [](double side) { return side > 0 && side <= kMaxMapSide; };
  if (!isSound(size.width) || !isSound(size.height)) return std::nullopt;

  TileMap map(size);
  for (const pugi::xml_node object : ObjectsOf(root, "build")) {
    map.AddObject({.name = object.attribute("name").as_string(),
                   .rect = RectOf(object, size.height),
                   .worldType = PropertyOf(object, "worldType").as_int(),
                   .index = PropertyOf(object, "index").as_int(),
                   .dir = PropertyOf(object, "dir").as_int()});
  }
  for (const pugi::xml_node object : ObjectsOf(root, "blocked")) {
    const pugi::xml_attribute roadType = PropertyOf(object, "roadType");
    // The attribute itself is tested because a missing one would also read as 0, and 0 means open
    // ground, not closed.
    map.Block(RectOf(object, size.height),
              roadType ? std::optional(roadType.as_int()) : std::nullopt);
  }
  return map;
}

qz::Tile TileMap::GetTilePosFromPixelPos(qz::Point pixel) {
  // A plain cast would round towards zero: x = -5 must give tile -1, outside the grid, and not
  // tile 0.
  return {static_cast<int>(std::floor(pixel.x / kTileSize)),
          static_cast<int>(std::floor(pixel.y / kTileSize))};
}

void TileMap::Block(qz::Rect area, std::optional<int> roadType) {
  for (int index = 0; index < std::ssize(roadTypes_); ++index) {
    // Where areas overlap, the last one blocked decides.
    if (area.Contains(CentreOf(TileAt(index)))) roadTypes_[index] = roadType.value_or(kClosed);
  }
}

bool TileMap::IsWalkable(qz::Tile tile) const {
  if (tile.x < 0 || tile.y < 0 || tile.x >= columns_ || tile.y >= rows_) return false;
  const int roadType = roadTypes_[IndexOf(tile)];
  return roadType == kOpenGround || passable_.contains(roadType);
}

std::optional<qz::Tile> TileMap::FindValidPos(qz::Tile tile) const {
  if (IsWalkable(tile)) return tile;
  std::optional<qz::Tile> nearest;
  for (int index = 0; index < std::ssize(roadTypes_); ++index) {
    const qz::Tile other = TileAt(index);
    if (!IsWalkable(other)) continue;
    // Obstacles do not count in this distance. Of equally near tiles the first by index wins, as
    // the comparison is strict.
    if (!nearest || CostBetween(tile, other) < CostBetween(tile, *nearest)) nearest = other;
  }
  return nearest;
}

// Actors walk straight whatever the ground, so a walk may begin where nobody should stand.
std::vector<qz::Point> TileMap::FindPath(qz::Point from, qz::Point to) const {
  const qz::Tile goal = GetTilePosFromPixelPos(to);
  if (!IsWalkable(goal)) return {};
  // The goal is known to be walkable here, so FindValidPos has at least one tile to find and its
  // result can be used unchecked.
  const qz::Tile start = *FindValidPos(GetTilePosFromPixelPos(from));
  const std::vector<int> cameFrom = SearchSteps(start, goal);
  if (cameFrom[IndexOf(goal)] == kUnreached) return {};

  // The goal tile is represented by `to` itself and the start tile is left out, so a walk within
  // one tile is just `to`.
  std::vector<qz::Point> path{to};
  for (int index = cameFrom[IndexOf(goal)]; index != IndexOf(start); index = cameFrom[index]) {
    path.push_back(CentreOf(TileAt(index)));
  }
  std::ranges::reverse(path);
  return path;
}

// A diagonal step may not cut a corner.
bool TileMap::CanStep(qz::Tile from, qz::Tile step) const {
  return IsWalkable({from.x + step.x, from.y + step.y}) && IsWalkable({from.x + step.x, from.y}) &&
         IsWalkable({from.x, from.y + step.y});
}

// An A* search. CostBetween never exceeds the real cost, so the route is a shortest one by the
// time the goal leaves the queue.
std::vector<int> TileMap::SearchSteps(qz::Tile start, qz::Tile goal) const {
  std::vector<int> cameFrom(roadTypes_.size(), kUnreached);
  std::vector<int> costTo(roadTypes_.size());
  using Entry = std::tuple<int, int, int>;  // the estimated whole cost, the part left, the tile
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  // The start is its own predecessor, which marks it as reached even when it is also the goal.
  cameFrom[IndexOf(start)] = IndexOf(start);
  open.emplace(0, 0, IndexOf(start));

  while (!open.empty()) {
    const int index = std::get<2>(open.top());
    open.pop();
    const qz::Tile tile = TileAt(index);
    if (tile == goal) break;
    for (const qz::Tile step : qz::OrientationAll) {
      if (!CanStep(tile, step)) continue;
      const qz::Tile next{tile.x + step.x, tile.y + step.y};
      const int nextIndex = IndexOf(next);
      const int cost = costTo[index] + CostBetween(tile, next);
      // The costs start at 0, so they mean something only for a tile already reached. A cheaper
      // way queues the tile again, and its older entry does no harm.
      if (cameFrom[nextIndex] != kUnreached && costTo[nextIndex] <= cost) continue;
      cameFrom[nextIndex] = index;
      costTo[nextIndex] = cost;
      const int left = CostBetween(next, goal);
      open.emplace(cost + left, left, nextIndex);
    }
  }
  return cameFrom;
}

}  // namespace battle
