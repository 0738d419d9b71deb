/*
 * Turns frames into protobuf messages by looking up the frame's id in one static table built from
 * TC_MESSAGE_TABLE. A request and its response share a row, so the choice of DecodeRequest or
 * DecodeResponse picks the type. Failures come back as text in Decoded::error, with the message
 * left null.
 */
#include "protocol/ProtobufMsgConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "protocol/AllMessages.h"
#include "protocol/MessageTable.h"

namespace protocol {
namespace {

using google::protobuf::Message;

const Message* NoBody() { return &war::NoBody::default_instance(); }

// The prototype's address is compared with NoBody(), so callers must pass the default instance
// itself; New() then makes an empty message of its type to parse into.
Decoded Decode(const Frame& frame, const Message* prototype) {
  if (prototype == NoBody() && !frame.body.empty()) {
    return {.error = fmt::format("{} carries a body that it should not", DescribeId(frame.id))};
  }
  std::shared_ptr<Message> message(prototype->New());
  if (!message->ParseFromString(frame.body)) {
    return {.error =
                fmt::format("{} is no valid {}", DescribeId(frame.id), prototype->GetTypeName())};
  }
  return {.message = std::move(message)};
}

}  // namespace

const MessageRow* FindMessageRow(qz::RequestID id) {
#define TC_MAKE_ROW(name, request, response)                      \
  {qz::RequestID::name, #name, &war::request::default_instance(), \
   &war::response::default_instance()},
  static const MessageRow rows[] = {TC_MESSAGE_TABLE(TC_MAKE_ROW)};
#undef TC_MAKE_ROW
  const auto* row = std::ranges::find(rows, id, &MessageRow::id);
  return row == std::end(rows) ? nullptr : row;
}

std::string DescribeId(qz::RequestID id) {
  const MessageRow* row = FindMessageRow(id);
  return fmt::format("{} ({})", row ? row->name : "unknown message", static_cast<int>(id));
}

Decoded DecodeRequest(const Frame& frame) {
  const MessageRow* row = FindMessageRow(frame.id);
  // An unknown id falls back to NoBody, so it passes with an empty body and fails with any other.
  return Decode(frame, row ? row->request : NoBody());
}

Decoded DecodeResponse(const Frame& frame) {
  const MessageRow* row = FindMessageRow(frame.id);
  return Decode(frame, row ? row->response : NoBody());
}

}  // namespace protocol
