// The message side of the link: it queues requests as frames, and hands each received frame to the
// handlers of its id, along with the oldest caller data left for that id.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/app/Prelude.h"
#include "engine/core/Signal.h"
#include "protocol/Frame.h"

namespace google::protobuf {
class Message;
}

namespace client {

class MessageExchange {
 public:
  // The types behind the message and the caller data are those of the id; the data may be null.
  using Handlers = Signal<const google::protobuf::Message&, const void*>;
  using ErasedData = std::shared_ptr<const void>;

  Token Register(qz::RequestID id, Handlers::Listener handler);

  // `body` and `data` may be null.
  void Queue(qz::RequestID id, const google::protobuf::MessageLite* body, ErasedData data);
  // The queued frames as one piece. From now on their caller data waits for replies.
  std::string TakeQueued();
  void DropQueued() { queued_.clear(); }
  // For when the connection ends: the replies will never come.
  void ForgetAwaitedReplies() { awaited_.clear(); }

  void Dispatch(const protocol::Frame& frame);

 private:
  struct Outgoing {
    qz::RequestID id;
    std::string frame;
    ErasedData data;
  };

  ErasedData TakeCallerData(qz::RequestID id);

  std::vector<Outgoing> queued_;
  std::map<qz::RequestID, std::deque<ErasedData>> awaited_;
  std::map<qz::RequestID, Handlers> handlers_;
};

}  // namespace client
