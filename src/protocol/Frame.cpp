/*
 * Writes frames onto the end of a stream, so several can be queued in one string.
 */
#include "protocol/Frame.h"

#include <google/protobuf/message_lite.h>

namespace protocol {
namespace {

void AppendHeader(std::string& stream, qz::RequestID id, std::size_t bodySize) {
  // The length counts the id but not itself: a body of 10 bytes gives 12.
  AppendShort(stream, static_cast<std::uint16_t>(kShortSize + bodySize));
  AppendShort(stream, static_cast<std::uint16_t>(id));
}

}  // namespace

void AppendFrame(std::string& stream, qz::RequestID id) { AppendHeader(stream, id, 0); }

bool AppendFrame(std::string& stream, qz::RequestID id, const google::protobuf::MessageLite& body) {
  const std::size_t size = body.ByteSizeLong();
  // Checked before the header is written, so that a refused body leaves the stream as it was.
  if (size > kMaxBodySize) return false;
  AppendHeader(stream, id, size);
  return body.AppendToString(&stream);
}

}  // namespace protocol
