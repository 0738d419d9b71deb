/*
 * Parses the text of a tile map into its size, theme, ground outlines and pieces. The file
 * measures y downwards from the top, while the result measures it upwards from the bottom, so
 * BoxOf and OutlineOf turn it over with the map's height, which Parse must work out first. Pieces
 * are listed in drawing order: decals, then props from the back to the front.
 */
#include "client/battle/view/scenery/SceneryFile.h"

#include <pugixml.hpp>
#include <random>

#include "rules/Text.h"

namespace client {
namespace {

// The offset runs from -0.5 to 0.5, so a piece strays at most 0.35 of a cell from the middle and
// stays in its cell, and its scale lies between 0.85 and 1.15.
constexpr double kJitter = 0.7;      // of a scattered piece within its cell
constexpr double kSizeSpread = 0.3;  // and of its size

// A missing node or attribute in pugixml yields an empty one, so the chain needs no checks, and
// as_double then gives 0.
pugi::xml_attribute PropertyOf(pugi::xml_node owner, const char* name) {
  return owner.child("properties").find_child_by_attribute("name", name).attribute("value");
}

pugi::xml_object_range<pugi::xml_named_node_iterator> ObjectsOf(pugi::xml_node map,
                                                                const char* layer) {
  return map.find_child_by_attribute("objectgroup", "name", layer).children("object");
}

Rect BoxOf(pugi::xml_node object, double mapHeight) {
  const Size size{object.attribute("width").as_double(), object.attribute("height").as_double()};
  // On a map 1000 high, an object 50 high at y 200 has its top at 800 and its origin at 750.
  const double top = mapHeight - object.attribute("y").as_double();
  return {{object.attribute("x").as_double(), top - size.height}, size};
}

Outline OutlineOf(pugi::xml_node object, double mapHeight) {
  const Rect box = BoxOf(object, mapHeight);
  const pugi::xml_node polygon = object.child("polygon");
  if (!polygon) {
    return {box.origin, box.At(anchor::kBottomRight), box.At(anchor::kTopRight),
            box.At(anchor::kTopLeft)};
  }
  Outline outline;
  for (const std::string_view pair : qz::Split(polygon.attribute("points").value(), ' ')) {
    const std::vector<double> point = qz::SplitNumbers(pair, ',');
    // The points are relative to the object and also run downwards, hence the minus. A pair that
    // isn't two numbers is skipped.
    if (point.size() == 2) outline.push_back(box.origin + Vec2{point[0], -point[1]});
  }
  // Either direction may be drawn in the file, but triangulating, borders and walls need
  // counter-clockwise.
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  return Rounded(std::move(outline));
}

// One piece in each cell of a grid over the box; the object's id makes it the same every time.
void Scatter(pugi::xml_node object, const Rect& box, double spacing,
             std::vector<SceneryFile::Piece>& pieces) {
  // A name listed twice comes up twice as often: "tree tree rock" gives a tree in about two cells
  // of three.
  const auto names = qz::Split(object.attribute("name").value(), ' ');
  std::mt19937 dice(object.attribute("id").as_uint());
  const auto offset = [&dice] { return static_cast<double>(dice()) / dice.max() - 0.5; };
  // The spacing is rounded to fit whole cells: 260 at a spacing of 100 gives 3 columns of about
  // 87. There is at least one, even in a box without width.
  const long columns = std::max(1L, std::lround(box.size.width / spacing));
  const long rows = std::max(1L, std::lround(box.size.height / spacing));

  for (long cell = 0; cell < columns * rows; ++cell) {
    // The order of the draws, which is name, across, up and scale, is part of the result. Another
    // order or an extra draw would rearrange the scattered pieces of existing maps.
    const std::string_view name = names[dice() % names.size()];
    const long column = cell % columns;
    const long row = cell / columns;
    const double across = (column + 0.5 + offset() * kJitter) / columns;
    const double up = (row + 0.5 + offset() * kJitter) / rows;
    const double scale = 1 + offset() * kSizeSpread;
    pieces.push_back({std::string(name), box.At({across, up}), scale});
  }
}

std::vector<SceneryFile::Piece> PiecesOf(pugi::xml_node map, const char* layer, double mapHeight) {
  std::vector<SceneryFile::Piece> pieces;
  for (const pugi::xml_node object : ObjectsOf(map, layer)) {
    const Rect box = BoxOf(object, mapHeight);
    // An object without the property reads as 0 and becomes a single piece at its lower left
    // corner.
    if (const double spacing = PropertyOf(object, "spacing").as_double(); spacing >= 1) {
      Scatter(object, box, spacing, pieces);
    } else {
      pieces.push_back({object.attribute("name").value(), box.origin});
    }
  }
  return pieces;
}

}  // namespace

std::optional<SceneryFile> SceneryFile::Parse(const std::string& tmx) {
  pugi::xml_document document;
  const pugi::xml_node map =
      document.load_string(tmx.c_str()) ? document.child("map") : pugi::xml_node();
  if (!map) return std::nullopt;

  SceneryFile file;
  file.size = {map.attribute("width").as_double() * map.attribute("tilewidth").as_double(),
               map.attribute("height").as_double() * map.attribute("tileheight").as_double()};
  file.theme = PropertyOf(map, "theme").value();
  for (const pugi::xml_node object : ObjectsOf(map, "ground")) {
    file.ground.push_back({object.attribute("name").value(), OutlineOf(object, file.size.height)});
  }

  file.pieces = PiecesOf(map, "decals", file.size.height);
  std::vector<Piece> props = PiecesOf(map, "props", file.size.height);
  // What stands lower on the map is nearer the viewer and must be drawn later. The sort is stable,
  // so props at the same height keep the file's order.
  std::ranges::stable_sort(props, std::greater(), [](const Piece& prop) { return prop.foot.y; });
  file.pieces.insert(file.pieces.end(), props.begin(), props.end());
  return file;
}

}  // namespace client
