// The unsigned 16-bit big-endian numbers of frames and action files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

inline constexpr std::size_t kShortSize = 2;
inline constexpr std::size_t kMaxShort = 0xFFFF;

inline void AppendShort(std::string& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<char>(value >> 8));
  bytes.push_back(static_cast<char>(value & 0xFF));
}

// `bytes` holds at least kShortSize bytes.
inline std::uint16_t ReadShort(std::string_view bytes) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[0]) << 8 |
                                    static_cast<std::uint8_t>(bytes[1]));
}

}  // namespace protocol
