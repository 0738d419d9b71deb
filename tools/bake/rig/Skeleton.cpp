/*
 * Samples every clip of a puppet into poses made of pieces, and writes them as one binary file
 * beside the pictures the pieces refer to. Constructing the writer does all the sampling: each
 * piece finds or adds its picture by key and raises the scale which that picture must serve. File
 * and Pictures then only read the result. Both rely on the order of uses_, since a piece names its
 * picture by its index there.
 */
#include <fmt/format.h>

#include "bake/rig/RigProducts.h"
#include "engine/animation/SkeletonFormat.h"

namespace bake {
namespace {

namespace format = engine::skeleton_format;

// Figures are mostly shown at 0.7 of their size.
constexpr double kDefaultDensity = 1.5;
// A part that grows more than this is a glow or a flash, which may as well be soft.
constexpr double kSharpestGrowth = 2.5;
constexpr double kScaleStep = 0.25;
// A part's picture is one pixel large, with its lower left corner on the pivot.
constexpr Box kPivotBox{0, -1, 1, 1};

// The view points into the records themselves, so they must outlive it. The bytes are the records
// as they lie in memory, so a change to a record's fields changes the file.
template <typename Record>
std::string_view BytesOf(std::span<const Record> records) {
  return {reinterpret_cast<const char*>(records.data()), records.size_bytes()};
}

class SkeletonWriter {
 public:
  explicit SkeletonWriter(SharedPuppet puppet) : puppet_(std::move(puppet)) {
    for (const Clip& clip : puppet_->rig().clips) AddClip(clip);
  }

  std::string File() const {
    const Rig& rig = puppet_->rig();
    // The resting clip's index is worked out from its address, so RestingClip has to return an
    // element of rig.clips itself and not a copy.
    const format::Header header{
        .pictureCount = static_cast<std::uint32_t>(uses_.size()),
        .clipCount = static_cast<std::uint32_t>(clips_.size()),
        .poseCount = static_cast<std::uint32_t>(poseStarts_.size() - 1),
        .pieceCount = static_cast<std::uint32_t>(pieces_.size()),
        .restingClip = static_cast<std::uint32_t>(&RestingClip(rig) - rig.clips.data())};
    std::string file(BytesOf<format::Header>({&header, 1}));
    file += BytesOf<format::Clip>(clips_);
    file += BytesOf<std::uint32_t>(poseStarts_);
    return file += BytesOf<format::Piece>(pieces_);
  }

  std::vector<Picture> Pictures() const {
    const Rig& rig = puppet_->rig();
    std::vector<Picture> pictures;
    for (const Use& use : uses_) {
      // A part shown at up to 1.1 with a density of 1.5 wants 1.65, which is 6.6 steps; that
      // rounds to 7 and gives 1.75. The least is one step, 0.25.
      const double wanted =
          std::min(use.largestScale, kSharpestGrowth) * rig.density.value_or(kDefaultDensity);
      const double scale = std::max(1.0, std::round(wanted / kScaleStep)) * kScaleStep;
      // The size before the push is the index that the pieces store. The draw function owns a
      // share of the puppet and a copy of the piece, because it runs after the writer is gone.
      pictures.push_back({.name = format::PictureName(rig.name, pictures.size()),
                          .atlas = rig.atlas.value_or(rig.name),
                          .place = rig.place,
                          .key = fmt::format("part {} {}", puppet_->KeyOf(use.piece), scale),
                          .draw = [puppet = puppet_, piece = use.piece, scale] {
                            return DrawnPicture{puppet->RasterOf(piece, scale), kPivotBox};
                          }});
    }
    return pictures;
  }

 private:
  struct Use {
    Piece piece;
    double largestScale = 0;
  };

  void AddClip(const Clip& clip) {
    // Both ends are sampled, so 10 steps make 11 poses. Even the shortest clip has one step, which
    // keeps the division below from being by zero.
    const int steps =
        std::max(1, static_cast<int>(std::lround(clip.length * format::kPosesPerSecond)));
    format::Clip record{.length = clip.length,
                        .firstPose = static_cast<std::uint32_t>(poseStarts_.size() - 1),
                        .poseCount = static_cast<std::uint32_t>(steps + 1)};
    // A name that would just fill the field is refused too, so at least one byte remains after it.
    if (clip.name.size() >= record.name.size()) RejectWord(clip.name, "a short enough name");
    std::ranges::copy(clip.name, record.name.begin());

    const std::size_t firstPiece = pieces_.size();
    for (int step = 0; step <= steps; ++step) {
      const Pose pose = PoseAt(puppet_->rig(), clip, static_cast<double>(step) / steps);
      for (const Piece& piece : pose.pieces) AddPiece(piece);
      // The end of one pose is the start of the next: pose i has the pieces from poseStarts_[i] up
      // to poseStarts_[i + 1].
      poseStarts_.push_back(static_cast<std::uint32_t>(pieces_.size()));
    }

    // A clip that merely renames another shares its poses.
    const std::string look =
        fmt::format("{} {}", steps,
                    Digest(BytesOf(std::span<const format::Piece>(pieces_).subspan(firstPiece))));
    // The steps are part of the look because the digest does not tell into how many poses the
    // pieces fall.
    const auto [first, isNew] = firstPoseOfLook_.emplace(look, record.firstPose);
    if (!isNew) {
      // Takes back what this clip added. If its first pose was 4, five starts remain, and the next
      // clip begins at pose 4 again. The pictures can stay, since equal pieces refer to pictures
      // that were already there.
      pieces_.resize(firstPiece);
      poseStarts_.resize(record.firstPose + 1);
      record.firstPose = first->second;
    }
    clips_.push_back(record);
  }

  void AddPiece(const Piece& piece) {
    const auto [picture, isNew] = pictureOfKey_.emplace(puppet_->KeyOf(piece), uses_.size());
    if (isNew) uses_.push_back({piece});
    double& largestScale = uses_[picture->second].largestScale;
    largestScale = std::max(largestScale, piece.placement.LargestScale());

    // Flipping before and after turns the y axis round for the whole placement: a move by (3, 5)
    // becomes a move by (3, -5), and a turn changes its sense.
    const Affine flip = Affine::Scale(1, -1);
    const auto [a, b, c, d, tx, ty] = flip * piece.placement * flip;
    const auto narrow = [](double value) { return static_cast<float>(value); };
    pieces_.push_back({narrow(a), narrow(b), narrow(c), narrow(d), narrow(tx), narrow(ty),
                       ToByte(piece.tint.red), ToByte(piece.tint.green), ToByte(piece.tint.blue),
                       ToByte(piece.opacity), static_cast<std::uint16_t>(picture->second),
                       piece.additive});
  }

  SharedPuppet puppet_;
  std::vector<format::Clip> clips_;
  // The first 0 is the start of the first pose, so there is one entry more than there are poses.
  std::vector<std::uint32_t> poseStarts_ = {0};
  std::vector<format::Piece> pieces_;
  std::vector<Use> uses_;  // by picture
  std::map<std::string, std::size_t> pictureOfKey_;
  std::map<std::string, std::uint32_t> firstPoseOfLook_;
};

}  // namespace

std::vector<Picture> BakeSkeleton(const SharedPuppet& puppet, StepContext& context) {
  const SkeletonWriter writer(puppet);
  context.Write(puppet->rig().name + format::kExtension, writer.File());
  return writer.Pictures();
}

}  // namespace bake
