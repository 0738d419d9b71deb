#include <fmt/format.h>

#include "bake/rig/RigProducts.h"

namespace bake {
namespace {

// Sheets hold many frames, so they are coarser than skeletons.
constexpr double kDefaultDensity = 1;
// A model's frames hang by the middle of their lower edge, this far below its feet.
constexpr double kModelFooting = 5;

struct Frame {
  std::string name;
  std::vector<Piece> pieces;
};

// All frames of a sheet have one box, which is known only once their parts are drawn.
class Sheet {
 public:
  explicit Sheet(SharedPuppet puppet) : puppet_(std::move(puppet)) {
    const Rig& rig = puppet_->rig();
    for (const Clip& clip : rig.clips) {
      for (int index = 0; index < rig.FrameCount(clip); ++index) {
        frames_.push_back({NameOf(clip, index), PoseAt(rig, clip, TimeOf(clip, index)).pieces});
      }
    }
  }

  const std::vector<Frame>& frames() const { return frames_; }
  double Density() const { return puppet_->rig().density.value_or(kDefaultDensity); }

  DrawnPicture Draw(const Frame& frame) const {
    std::call_once(measured_, [&] { box_ = Measure(); });
    Raster raster = Raster::Covering(puppet_->Bounds(frame.pieces).Grown(1), Density());
    puppet_->Paint(frame.pieces, {}, raster);
    return {raster.Trimmed(), box_};
  }

 private:
  bool IsModel() const { return puppet_->rig().kind == Rig::Kind::Model; }

  std::string NameOf(const Clip& clip, int index) const {
    const std::string& name = puppet_->rig().name;
    if (IsModel()) return fmt::format("{}-{}_{}.png", name, clip.name, index);
    const std::string suffix = &clip == &RestingClip(puppet_->rig()) ? "" : "_" + clip.name;
    return fmt::format("{}{}{:04}.png", name, suffix, index + 1);
  }

  // A loop stops short of its end, which is its start; a figure comes to rest on its last pose;
  // an effect, which grows out of nothing and fades, shows neither end.
  double TimeOf(const Clip& clip, int index) const {
    const double count = puppet_->rig().FrameCount(clip);
    if (clip.loop) return index / count;
    return (index + (IsModel() ? 1 : 0.5)) / count;
  }

  Box Measure() const {
    const Rig& rig = puppet_->rig();
    Box bounds = puppet_->Bounds(PoseAt(rig, RestingClip(rig), 0).pieces);
    if (!IsModel()) {
      for (const Frame& frame : frames_) bounds = bounds.United(puppet_->Bounds(frame.pieces));
    }
    const double across = std::ceil(std::max({1.0, -bounds.left, bounds.right()}));
    const double up = std::ceil(std::max({1.0, -bounds.top, IsModel() ? 0 : bounds.bottom()}));
    return {-across, -up, 2 * across, up + (IsModel() ? kModelFooting : up)};
  }

  SharedPuppet puppet_;
  std::vector<Frame> frames_;
  mutable std::once_flag measured_;
  mutable Box box_;
};

}  // namespace

std::vector<Picture> PlanFrames(const SharedPuppet& puppet) {
  const Rig& rig = puppet->rig();
  const auto sheet = std::make_shared<const Sheet>(puppet);
  const bool inFolder = rig.name.find('/') != std::string::npos;
  std::vector<Picture> pictures;
  for (const Frame& frame : sheet->frames()) {
    pictures.push_back(
        {.name = frame.name,
         .atlas = inFolder ? rig.name : "Animation/" + rig.name,
         .place = rig.place,
         .key = fmt::format("frame {} {}", puppet->KeyOf(frame.pieces), sheet->Density()),
         .draw = [sheet, &frame] { return sheet->Draw(frame); }});
  }
  return pictures;
}

}  // namespace bake
