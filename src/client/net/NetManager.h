// The link to the game server: typed messages, the heartbeat, retries and rejoining.
//
//   war::OpenBoxRequest request;
//   request.set_id(position);
//   g_Net->Send<qz::RequestID::OpenBox>(request);
//
//   Hold(g_Net->Register<qz::RequestID::OpenBox>(
//       [this](const war::OpenBoxResponse& reply, const war::OpenBoxRequest* sent) { ... }));
#pragma once

#include <concepts>
#include <functional>

#include "client/app/GameControl.h"
#include "client/app/Global.h"
#include "client/net/CallerData.h"
#include "client/net/Heartbeat.h"
#include "client/net/MessageExchange.h"
#include "client/net/QZSocketTcp.h"
#include "client/net/ServerInfo.h"
#include "protocol/FrameReader.h"
#include "rules/Calendar.h"

namespace client {

class NetManager final : public GameControl {
 public:
  // How the player comes back into the game over a new connection.
  struct Session {
    std::function<bool()> canRejoin = [] { return false; };
    std::function<void()> rejoin;
  };

  NetManager();
  static NetManager& GetInstance();

  // The outcome is CONNECT_SUCCESS, or RECONNECT for each retry and RECONNECT_FAILED for a round.
  void Connect(const ServerInfo& server);
  // Ends the connection and the heartbeat. Unsent messages, caller data, retries and a rejoin wait
  // stay.
  void Close();
  bool IsConnected() const { return connected_; }
  void SetSession(Session session) { session_ = std::move(session); }

  // A message leaves with the next Update; while the link is down it is dropped.
  // CallerData.h says what each id carries to the handlers of its reply.
  template <qz::RequestID Id>
  requires protocol::kHasBody<protocol::Request<Id>>
  void Send(const protocol::Request<Id>& request) {
    if constexpr (KeepsRequest(Id)) {
      Send<Id>(request, request);
    } else {
      Queue(Id, &request, nullptr);
    }
  }
  template <qz::RequestID Id>
  void Send(const protocol::Request<Id>& request, const CallerData<Id>& data) {
    Queue(Id, &request, std::make_shared<CallerData<Id>>(data));
  }
  template <qz::RequestID Id>
  requires(!protocol::kHasBody<protocol::Request<Id>>) void Send() { Queue(Id, nullptr, nullptr); }
  template <qz::RequestID Id>
  requires(!protocol::kHasBody<protocol::Request<Id>>) void Send(const CallerData<Id>& data) {
    Queue(Id, nullptr, std::make_shared<CallerData<Id>>(data));
  }
  // Writes what is queued without waiting for the next Update.
  void WriteNow();
  // Writes a message without a body at once, ahead of the queue.
  void SendPrivate(qz::RequestID id);

  // The handler takes nothing, the reply, or the reply and a pointer to the caller data, which is
  // null when none was left. It is unregistered with the token.
  template <qz::RequestID Id, class Handler>
  Token Register(Handler handler) {
    using Reply = protocol::Response<Id>;
    return exchange_.Register(
        Id, [handler = std::move(handler)](const google::protobuf::Message& reply,
                                           const void* data) mutable {
          if constexpr (std::invocable<Handler&>) {
            handler();
          } else if constexpr (std::invocable<Handler&, const Reply&>) {
            handler(static_cast<const Reply&>(reply));
          } else {
            handler(static_cast<const Reply&>(reply), static_cast<const CallerData<Id>*>(data));
          }
        });
  }

  // The scene's pump: writes the queue, then checks the heartbeat.
  void Update(double seconds);

  void StartHeartbeat() { heartbeat_.Start(); }
  void StopHeartbeat() { heartbeat_.Stop(); }
  void SetHeartbeatGap(double seconds) { heartbeat_.SetGap(seconds); }

  // The link outlives logouts; this reset ends the connection and empties the queues, not the
  // handlers.
  void ClearValue(qz::GameControlType level) override;

 private:
  void Queue(qz::RequestID id, const google::protobuf::MessageLite* body,
             MessageExchange::ErasedData data);
  void StartAttempt();
  void DropConnection();
  double GetSilence() const;

  void OnSocketEvent(QZSocketTcp::Event event, std::string_view bytes);
  void OnConnected();
  void OnData(std::string_view bytes);
  void OnFailed();
  void OnRoundAcknowledged();
  void OnLost();
  void Reconnect();
  void OnKick();

  ServerInfo server_;
  Session session_;
  std::unique_ptr<QZSocketTcp> socket_;
  bool connected_ = false;
  qz::TimeStamp lastHeard_ = 0;  // by the device's clock
  int failedAttempts_ = 0;       // in this round
  int failedRounds_ = 0;

  protocol::FrameReader reader_{protocol::FrameReader::Delivery::OnBoundary};
  MessageExchange exchange_;
  Heartbeat heartbeat_;

  Token nextAttempt_;
  Token rejoinWait_;
  Token kickHandler_;
  Token heartbeatHandler_;
};

inline constexpr Global<NetManager> g_Net;

}  // namespace client
