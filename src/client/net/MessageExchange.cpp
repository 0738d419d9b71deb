/*
 * A request is framed in Queue and leaves through TakeQueued, which moves its caller data to the
 * end of a line kept for its id. Dispatch decodes a received frame and hands the handlers the
 * front of that line, so replies of one id must come in the order of their requests.
 */
#include "client/net/MessageExchange.h"

#include "engine/core/Log.h"
#include "protocol/ProtobufMsgConfig.h"
#include "rules/Lookup.h"

namespace client {

Token MessageExchange::Register(qz::RequestID id, Handlers::Listener handler) {
  return handlers_[id].Connect(std::move(handler));
}

void MessageExchange::Queue(qz::RequestID id, const google::protobuf::MessageLite* body,
                            ErasedData data) {
  std::string frame;
  if (!body) {
    protocol::AppendFrame(frame, id);
  } else if (!protocol::AppendFrame(frame, id, *body)) {
    LogError("Left out {}: its body is too long for a frame", protocol::DescribeId(id));
    return;
  }
  queued_.push_back({id, std::move(frame), std::move(data)});
}

std::string MessageExchange::TakeQueued() {
  std::string bytes;
  for (Outgoing& message : std::exchange(queued_, {})) {
    bytes += message.frame;
    // A request without data leaves no gap in the line. If requests of one id differ in this, a
    // later one's data goes to an earlier reply.
    if (message.data) awaited_[message.id].push_back(std::move(message.data));
  }
  return bytes;
}

void MessageExchange::Dispatch(const protocol::Frame& frame) {
  const protocol::Decoded decoded = protocol::DecodeResponse(frame);
  if (!decoded.message) {
    LogWarning("Dropped a message from the server: {}", decoded.error);
    return;
  }
  // An id that nobody ever listened to leaves its caller data where it is.
  if (const Handlers* handlers = qz::FindIn(handlers_, frame.id)) {
    // Held here during Emit, so the data outlives a handler that clears the awaited replies.
    const ErasedData data = TakeCallerData(frame.id);
    handlers->Emit(*decoded.message, data.get());
  }
}

MessageExchange::ErasedData MessageExchange::TakeCallerData(qz::RequestID id) {
  std::deque<ErasedData>& waiting = awaited_[id];
  if (waiting.empty()) return nullptr;
  ErasedData data = std::move(waiting.front());
  waiting.pop_front();
  return data;
}

}  // namespace client
