#include "engine/audio/OggLength.h"

#include <cstdint>

namespace engine {
namespace {

// A field of `size` bytes, lowest first, `offset` bytes after the start of a mark.
std::uint64_t FieldAfter(std::string_view bytes, std::size_t mark, std::size_t offset,
                         std::size_t size) {
  if (mark == std::string_view::npos || mark + offset + size > bytes.size()) return 0;
  std::uint64_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[mark + offset + size]);
  return value;
}

}  // namespace

std::optional<double> OggLength(std::string_view bytes) {
  // The first header holds the rate, and the last page the number of samples so far.
  constexpr std::size_t kRateOffset = 12, kPositionOffset = 6;
  const auto rate = FieldAfter(bytes, bytes.find("\1vorbis"), kRateOffset, sizeof(std::uint32_t));
  const auto samples =
      FieldAfter(bytes, bytes.rfind("OggS"), kPositionOffset, sizeof(std::uint64_t));
  if (rate == 0 || samples == 0) return std::nullopt;
  return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace engine
