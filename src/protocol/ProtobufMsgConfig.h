// The message table at run time: turns a received frame into a message of its id's type.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "protocol/Frame.h"

namespace google::protobuf {
class Message;
}

namespace protocol {

struct MessageRow {
  qz::RequestID id;
  std::string_view name;
  // Empty messages of the row's types; war::NoBody where it has none.
  const google::protobuf::Message* request;
  const google::protobuf::Message* response;
};

// Null for an id that the table lacks.
const MessageRow* FindMessageRow(qz::RequestID id);

// "JoinGame (101)", for logs.
std::string DescribeId(qz::RequestID id);

// Either a message, or why the frame must be dropped. The message is a Request<id> or a
// Response<id>; an empty body under an unknown id gives a war::NoBody.
struct Decoded {
  std::shared_ptr<const google::protobuf::Message> message;
  std::string error;
};

Decoded DecodeRequest(const Frame& frame);
Decoded DecodeResponse(const Frame& frame);

}  // namespace protocol
