/*
 * Reads a baked skeleton from bytes and answers which pieces make up a pose. Parse copies the
 * tables out in file order, then IsConsistent checks every index and length that the lookups use.
 * Those lookups therefore check no ranges themselves, and rely on the data having come through
 * Parse.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Moves `count` records from the front of `bytes` into `records`; false when they are not there.
template <class Record>
bool Take(std::string_view& bytes, std::size_t count, std::vector<Record>& records) {
  // Dividing, rather than multiplying count by the record size, cannot overflow however large a
  // count the header claims.
  if (bytes.size() / sizeof(Record) < count) return false;
  records.resize(count);
  // Copied byte by byte, because the view may start at an address that is not aligned for Record.
  std::copy_n(bytes.data(), count * sizeof(Record), reinterpret_cast<char*>(records.data()));
  bytes.remove_prefix(count * sizeof(Record));
  return true;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::Parse(std::string_view bytes) {
  std::vector<skeleton_format::Header> headers;
  if (!Take(bytes, 1, headers) || headers[0].magic != skeleton_format::kMagic) return std::nullopt;
  SkeletonData data;
  data.header_ = headers[0];
  // The order is that of the file, as each Take moves the front of bytes along. The count is
  // widened before 1 is added, and bytes left over at the end make the file unsound.
  const bool isWhole = Take(bytes, data.header_.clipCount, data.clips_) &&
                       Take(bytes, std::size_t{data.header_.poseCount} + 1, data.poseStarts_) &&
                       Take(bytes, data.header_.pieceCount, data.pieces_) && bytes.empty();
  if (!isWhole || !data.IsConsistent()) return std::nullopt;
  return data;
}

bool SkeletonData::IsConsistent() const {
  const auto isSoundClip = [&](const Clip& clip) {
    // The closing zero lets FindClip read the name as a C string; a positive length and pose count
    // let PoseAt divide by the one and subtract 1 from the other.
    return clip.name.back() == '\0' && std::isfinite(clip.length) && clip.length > 0 &&
           clip.poseCount > 0 && std::size_t{clip.firstPose} + clip.poseCount <= header_.poseCount;
  };
  const auto hasPicture = [&](const Piece& piece) { return piece.picture < header_.pictureCount; };
  return header_.restingClip < clips_.size() && header_.pictureCount <= pieces_.size() &&
         std::ranges::all_of(clips_, isSoundClip) && std::ranges::is_sorted(poseStarts_) &&
         poseStarts_.back() <= pieces_.size() && std::ranges::all_of(pieces_, hasPicture);
}

const SkeletonData::Clip* SkeletonData::FindClip(std::string_view name) const {
  const auto clip =
      std::ranges::find_if(clips_, [&](const Clip& each) { return name == each.name.data(); });
  return clip == clips_.end() ? nullptr : &*clip;
}

std::span<const SkeletonData::Piece> SkeletonData::PoseAt(const Clip& clip, double seconds) const {
  // Times outside the clip give its first or last pose. For a clip of 2 seconds with 5 poses, 0.8
  // seconds is a progress of 0.4, which falls at 1.6 and rounds to pose 2.
  const double progress = std::clamp(seconds / clip.length, 0.0, 1.0);
  return PiecesOfPoses(clip.firstPose + std::lround(progress * (clip.poseCount - 1)), 1);
}

std::span<const SkeletonData::Piece> SkeletonData::AllPieces(const Clip& clip) const {
  return PiecesOfPoses(clip.firstPose, clip.poseCount);
}

std::span<const SkeletonData::Piece> SkeletonData::PiecesOfPoses(std::size_t first,
                                                                 std::size_t count) const {
  // The extra entry at the end of poseStarts_ serves the last pose. With starts 0, 3, 3, 7, pose 1
  // is empty and pose 2 has the four pieces from 3 on.
  return std::span(pieces_).subspan(poseStarts_[first],
                                    poseStarts_[first + count] - poseStarts_[first]);
}

}  // namespace engine
