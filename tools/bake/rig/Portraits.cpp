/*
 * Plans a rig's portraits at once and paints them later, when a picture's draw callback runs.
 * Planning poses the figure, takes out hidden bones and centres the layers behind and in front;
 * the resulting Sitting feeds both the key and the painting, so the two describe the same pieces.
 * The callback shares ownership of the puppet, whose rig holds the portrait it refers to. The
 * cache is held by plain reference and must outlive the pictures.
 */
#include <fmt/format.h>

#include "bake/core/BakeError.h"
#include "bake/rig/RigProducts.h"

namespace bake {
namespace {

// A portrait's figure, and the backdrop and frame that are centred on the picture.
struct Sitting {
  std::vector<Piece> behind, figure, front;
  // Empty when the portrait names no crop; Paint then frames the whole figure.
  std::optional<Box> crop;
};

// The pieces point into `parts`, which must outlive them. They count as bone 0, so they are drawn
// with the root's variables.
std::vector<Piece> Centred(const PartStack& parts, const Box& box) {
  std::vector<Piece> pieces;
  for (const ArtElement& part : parts) {
    pieces.push_back({&part, 0, Affine::Move(box.center().x, box.center().y)});
  }
  return pieces;
}

const Clip& ClipOf(const Rig& rig, const Portrait& portrait) {
  if (portrait.clip.empty()) return RestingClip(rig);
  const auto clip = std::ranges::find(rig.clips, portrait.clip, &Clip::name);
  if (clip == rig.clips.end()) RejectWord(portrait.clip, "a clip of " + rig.name);
  return *clip;
}

// Hiding a bone hides what hangs from it, so this climbs through the parents. The root is its own
// parent, which is why the climb has to stop at 0.
bool IsHidden(const Rig& rig, const Portrait& portrait, std::size_t bone) {
  if (std::ranges::count(portrait.hidden, bone) > 0) return true;
  return bone != 0 && IsHidden(rig, portrait, rig.bones[bone].parent);
}

Sitting Arrange(const Rig& rig, const Portrait& portrait) {
  Pose pose = PoseAt(rig, ClipOf(rig, portrait), portrait.time);
  std::erase_if(pose.pieces,
                [&](const Piece& piece) { return IsHidden(rig, portrait, piece.bone); });
  Sitting sitting{Centred(portrait.behind, portrait.box), pose.pieces,
                  Centred(portrait.front, portrait.box)};
  if (portrait.crop) {
    // The crop follows the bone's place and size but not its turn. With the bone at 10,-40 and
    // scale 2, a crop of 10 by 10 from -5,-5 becomes 20 by 20 from 0,-50.
    const Affine& bone = pose.bones[portrait.bone];
    const double size = bone.LargestScale();
    sitting.crop =
        (Affine::Move(bone.tx, bone.ty) * Affine::Scale(size, size)).Around(*portrait.crop);
  }
  return sitting;
}

// The rectangle has no x or y and so starts at 0,0, as does the box that the "size" option sets.
// It has to be drawn after all three layers to act on them together.
void RoundCorners(Raster& raster, const Portrait& portrait, const Cache& cache) {
  const Drawing mask{fmt::format(R"(<rect width="{}" height="{}" rx="{}"/>)", portrait.box.width,
                                 portrait.box.height, portrait.cornerRadius),
                     portrait.box, portrait.place};
  Canvas(raster).Draw(mask.Render(raster.scale, cache), {}, 1, Blend::Mask);
}

DrawnPicture Paint(const Puppet& puppet, const Portrait& portrait, const Sitting& sitting,
                   const Cache& cache) {
  const Box& box = portrait.box;
  const Box crop = sitting.crop ? *sitting.crop : puppet.Bounds(sitting.figure).Grown(1);
  // The smaller ratio lets the whole crop fit: a box of 200 by 100 and a crop of 50 by 50 give
  // min(4, 2) = 2.
  const double zoom = std::min(box.width / crop.width, box.height / crop.height);
  // Read from right to left: the crop's centre goes to the origin, is scaled there, then goes to
  // the box's centre. Mirroring about that centre keeps a flipped figure in place.
  const Affine view = Affine::Move(box.center().x, box.center().y) *
                      Affine::Scale(portrait.flip ? -zoom : zoom, zoom) *
                      Affine::Move(-crop.center().x, -crop.center().y);

  Raster raster = Raster::Covering(box, kFullScale);
  // The layers behind and in front get no view, so zoom and flip leave them alone.
  puppet.Paint(sitting.behind, {}, raster);
  puppet.Paint(sitting.figure, view, raster);
  puppet.Paint(sitting.front, {}, raster);
  if (portrait.cornerRadius > 0) RoundCorners(raster, portrait, cache);
  return {raster.Trimmed(), box};
}

Picture Plan(const SharedPuppet& puppet, const Portrait& portrait, const Cache& cache) {
  const Sitting sitting = Arrange(puppet->rig(), portrait);
  // Without a crop the zoom follows from the figure's pieces, which are in the key already, so an
  // empty box will do here.
  const Box crop = sitting.crop.value_or(Box{});
  const std::string recipe = fmt::format(
      "portrait {} {} {} {} {}", puppet->KeyOf(sitting.behind), puppet->KeyOf(sitting.figure),
      puppet->KeyOf(sitting.front), portrait.flip,
      fmt::join(std::array{portrait.box.width, portrait.box.height, portrait.cornerRadius,
                           crop.left, crop.top, crop.width, crop.height},
                " "));
  return {.name = portrait.name,
          .atlas = portrait.atlas.value_or(FolderAtlas(portrait.name)),
          .place = portrait.place + ": " + puppet->rig().name,
          .key = Digest(recipe),
          .draw = [puppet, &portrait, sitting, &cache] {
            return Paint(*puppet, portrait, sitting, cache);
          }};
}

}  // namespace

std::vector<Picture> PlanPortraits(const SharedPuppet& puppet, const Cache& cache) {
  std::vector<Picture> pictures;
  for (const Portrait& portrait : puppet->rig().portraits) {
    pictures.push_back(Blaming(portrait.place, [&] { return Plan(puppet, portrait, cache); }));
  }
  return pictures;
}

}  // namespace bake
