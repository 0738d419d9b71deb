// One message on the socket: a 16-bit length (of id and body), a 16-bit id, then the body.
#pragma once

#include <cstddef>
#include <string>

#include "protocol/BigEndian.h"
#include "protocol/RequestID.h"

namespace google::protobuf {
class MessageLite;
}

namespace protocol {

inline constexpr std::size_t kMaxBodySize = kMaxShort - kShortSize;

struct Frame {
  qz::RequestID id;
  std::string body;

  bool operator==(const Frame&) const = default;
};

// Appends a frame without a body.
void AppendFrame(std::string& stream, qz::RequestID id);

// Appends a frame. False, with nothing appended, when the body exceeds kMaxBodySize.
[[nodiscard]] bool AppendFrame(std::string& stream, qz::RequestID id,
                               const google::protobuf::MessageLite& body);

}  // namespace protocol
