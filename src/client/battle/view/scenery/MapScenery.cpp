/*
 * Reads a map's scenery once, in the constructor, and afterwards only draws it. LayGround and
 * PlacePieces turn the parsed file into patches and picture boxes, in the order in which they must
 * be painted. Draw then goes through a cached layer, with DrawStill painting the ground first and
 * the pieces over it.
 */
#include "client/battle/view/scenery/MapScenery.h"

#include <fmt/format.h>

#include "client/battle/view/scenery/SceneryFile.h"
#include "engine/core/Problems.h"
#include "engine/files/Package.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

std::string PictureName(std::string_view folder, std::string_view name) {
  return fmt::format("Map/{}/{}.png", folder, name);
}

}  // namespace

MapScenery::MapScenery(const std::string& mapFile) {
  const std::string name = mapFile.ends_with(".tmx") ? mapFile : mapFile + ".tmx";
  // An unreadable file becomes an empty text, which Parse refuses, so both failures end in the
  // same report.
  const auto file = SceneryFile::Parse(Director::Get().GetPackage().Read(name).value_or(""));
  if (!file) {
    ReportProblem(ProblemKind::BrokenFile, name);
    return;
  }
  SetSize(file->size);
  LayGround(*file);
  PlacePieces(*file);
}

void MapScenery::LayGround(const SceneryFile& file) {
  PictureCache& pictures = Director::Get().GetPictures();
  ground_ = Ground(file.size);
  for (const auto& [material, outline] : file.ground) {
    // The wall goes in first, so that the fill and the border of the same outline paint over it.
    // Walls and edges are optional, and a material without one of them simply skips that step.
    if (const auto wall = pictures.TryGet(PictureName(file.theme, material + "_wall"))) {
      ground_.HangWall(outline, wall);
    }
    if (const auto fill = pictures.Get(PictureName(file.theme, material))) {
      ground_.Fill(outline, fill);
    }
    if (const auto edge = pictures.TryGet(PictureName(file.theme, material + "_edge"))) {
      ground_.Border(outline, edge);
    }
  }
}

std::string MapScenery::PictureOf(const SceneryFile& file, const std::string& piece) {
  std::string own = PictureName(file.theme, piece);
  return Director::Get().GetPictures().TryGet(own) ? own : PictureName("props", piece);
}

void MapScenery::PlacePieces(const SceneryFile& file) {
  PictureCache& pictures = Director::Get().GetPictures();
  for (const SceneryFile::Piece& piece : file.pieces) {
    PictureRef picture = pictures.Get(PictureOf(file, piece.name));
    if (!picture) continue;
    // The size has to be taken before the picture is moved away in the next line.
    const Size size = picture->size * piece.scale;
    // The box is centred on the foot: a piece of 100 by 60 at (200, 200) starts at (150, 170).
    pieces_.push_back({std::move(picture), {piece.foot - size.Center(), size}});
  }
}

void MapScenery::Draw(Renderer& renderer, const Paint& paint) {
  renderer.DrawCached(layer_, {{}, GetSize()}, paint, [&] { DrawStill(renderer, paint); });
}

void MapScenery::DrawStill(Renderer& renderer, const Paint& paint) const {
  ground_.Draw(renderer, paint);
  for (const Piece& piece : pieces_) {
    if (renderer.IsInView(piece.box, paint.transform)) {
      renderer.DrawPicture(*piece.picture, piece.box, paint);
    }
  }
}

}  // namespace client
