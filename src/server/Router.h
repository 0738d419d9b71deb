// Which function serves which request. The shape of a handler says how its request is answered.
#pragma once

#include <google/protobuf/message.h>

#include <functional>
#include <map>
#include <string>

#include "rules/enums/ErrorCode.h"
#include "server/Sessions.h"

namespace server {

struct Call;

class Router {
 public:
  struct Outcome {
    std::string reply;     // a frame, or empty
    bool accepted = true;  // false undoes whatever the handler changed in players' records
  };
  using Route = std::function<Outcome(const Call&, const google::protobuf::Message&)>;

  template <qz::RequestID Id>
  using Request = const protocol::Request<Id>&;
  template <qz::RequestID Id>
  using Response = protocol::Response<Id>;

  // A question, which is never refused.
  template <qz::RequestID Id>
  void Add(Response<Id> (*handler)(const Call&, Request<Id>)) {
    Bind<Id>([handler](const Call& call, Request<Id> request) {
      return Outcome{EncodeFrame(Id, handler(call, request))};
    });
  }

  // An order, answered with its state alone.
  template <qz::RequestID Id>
  void Add(qz::ErrorCode (*handler)(const Call&, Request<Id>)) {
    Bind<Id>([handler](const Call& call, Request<Id> request) {
      return Conclude<Id>(handler(call, request), {});
    });
  }

  // An order whose answer says more, if it succeeds.
  template <qz::RequestID Id>
  void Add(qz::ErrorCode (*handler)(const Call&, Request<Id>, Response<Id>&)) {
    Bind<Id>([handler](const Call& call, Request<Id> request) {
      Response<Id> response;
      const qz::ErrorCode state = handler(call, request, response);
      return Conclude<Id>(state, std::move(response));
    });
  }

  // A message that needs no answer, or whose handler sends its own.
  template <qz::RequestID Id>
  void Add(void (*handler)(const Call&, Request<Id>)) {
    Bind<Id>([handler](const Call& call, Request<Id> request) {
      handler(call, request);
      return Outcome{};
    });
  }

  const Route* Find(qz::RequestID id) const {
    const auto found = routes_.find(id);
    return found == routes_.end() ? nullptr : &found->second;
  }

  // The answer to a request whose work could not be saved: its state alone, FAIL. Empty when the
  // answer has no state to tell it with.
  const std::string& FailureOf(qz::RequestID id) const {
    static const std::string none;
    const auto found = failures_.find(id);
    return found == failures_.end() ? none : found->second;
  }

 private:
  template <qz::RequestID Id, typename Serve>
  void Bind(Serve serve) {
    routes_[Id] = [serve](const Call& call, const google::protobuf::Message& request) {
      return serve(call, static_cast<Request<Id>>(request));
    };
    if constexpr (requires(Response<Id> & response) { response.set_state(0); }) {
      Response<Id> failure;
      failure.set_state(qz::ToInt(qz::ErrorCode::FAIL));
      failures_[Id] = EncodeFrame(Id, failure);
    }
  }

  template <qz::RequestID Id>
  static Outcome Conclude(qz::ErrorCode state, Response<Id> response) {
    const bool accepted = state == qz::ErrorCode::SUCCESS;
    if (!accepted) response.Clear();
    response.set_state(qz::ToInt(state));
    return {EncodeFrame(Id, response), accepted};
  }

  std::map<qz::RequestID, Route> routes_;
  std::map<qz::RequestID, std::string> failures_;
};

}  // namespace server
