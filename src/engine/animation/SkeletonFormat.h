// The layout of a baked skeleton file, which the baker writes and the engine reads.
//
// Bones, curves and draw order are worked out when baking: what is left of a clip is a run of
// poses, each a list of placed pictures. The file is a Header and then, in the machine's byte
// order, the clips, the index of each pose's first piece (and one more for the end), and the
// pieces.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine::skeleton_format {

inline constexpr const char* kExtension = ".skeleton";
inline constexpr std::array<char, 4> kMagic = {'T', 'C', 'S', '1'};
inline constexpr double kPosesPerSecond = 60;

struct Header {
  std::array<char, 4> magic = kMagic;
  std::uint32_t pictureCount = 0;
  std::uint32_t clipCount = 0;
  std::uint32_t poseCount = 0;
  std::uint32_t pieceCount = 0;
  std::uint32_t restingClip = 0;  // gives the skeleton its size
};

struct Clip {
  std::array<char, 32> name{};  // padded with zeros
  double length = 0;            // seconds
  std::uint32_t firstPose = 0;
  std::uint32_t poseCount = 0;  // evenly spread, the start and the end included
};

struct Piece {
  float a, b, c, d, tx, ty;  // from the picture's space, whose origin is the pivot; y points up
  std::uint8_t red, green, blue, alpha;
  std::uint16_t picture;
  std::uint16_t additive;
};

inline std::string PictureName(const std::string& skeleton, std::size_t picture) {
  return skeleton + "/" + std::to_string(picture) + ".png";
}

}  // namespace engine::skeleton_format
