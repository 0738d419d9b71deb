/*
 * Keeps one socket to the game server and turns its events into state changes, handler calls and
 * app events. Connect starts an attempt; failures are retried on a timer in rounds, and after each
 * failed round the player is asked to confirm. A connection that breaks later goes through OnLost
 * to Reconnect, which makes a new attempt and rejoins the session once it is up. Update sends the
 * queued requests and lets the heartbeat report a silent link.
 */
#include "client/net/NetManager.h"

#include "client/app/App.h"
#include "client/app/Events.h"
#include "client/app/LocalDataUtil.h"
#include "client/app/Prompts.h"
#include "client/app/Services.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// In seconds.
constexpr double kRetryDelay = 3;
constexpr double kRejoinCheckGap = 1;
constexpr double kLongestSilenceToRejoin = 300;

void ShowLinkFailure(std::function<void()> onConfirm) {
  Prompts::GetInstance().ShowMessage(qz::w("a00053"), std::move(onConfirm), /*pause=*/false);
}

}  // namespace

NetManager::NetManager()
    : GameControl(qz::GameControlType::ExitGame), heartbeat_(qz::Rules().HB_GAP_NORMAL) {
  kickHandler_ = Register<qz::RequestID::BeKicked>([this] { OnKick(); });
  heartbeatHandler_ = Register<qz::RequestID::Heartbeat>([this] { heartbeat_.OnReply(); });
}

NetManager& NetManager::GetInstance() { return *App::Get().net; }

void NetManager::Connect(const ServerInfo& server) {
  server_ = server;
  StartAttempt();
}

void NetManager::Close() {
  DropConnection();
  heartbeat_.Stop();
}

void NetManager::WriteNow() {
  // Checked before the queue is taken, since taking it would lose the frames and leave their
  // caller data waiting for replies.
  if (!connected_) return;
  const std::string bytes = exchange_.TakeQueued();
  if (!bytes.empty()) socket_->send(bytes);
}

void NetManager::SendPrivate(qz::RequestID id) {
  // Goes round the queue, so it is sent at once and leaves no caller data.
  if (!connected_) return;
  std::string frame;
  protocol::AppendFrame(frame, id);
  socket_->send(frame);
}

void NetManager::Update(double seconds) {
  WriteNow();
  const Heartbeat::Verdict verdict = heartbeat_.Update(seconds, GetSilence());
  if (verdict == Heartbeat::Verdict::Ping) SendPrivate(qz::RequestID::Heartbeat);
  if (verdict == Heartbeat::Verdict::Lost) OnLost();
}

void NetManager::ClearValue(qz::GameControlType /*level*/) {
  DropConnection();
  // Close keeps the queue and the awaited data; here both go, so that replies in a later session
  // are not paired with data from this one.
  exchange_.DropQueued();
  exchange_.ForgetAwaitedReplies();
}

void NetManager::Queue(qz::RequestID id, const google::protobuf::MessageLite* body,
                       MessageExchange::ErasedData data) {
  // Requests made while there is no connection are dropped, not saved up.
  if (connected_) exchange_.Queue(id, body, std::move(data));
}

void NetManager::StartAttempt() {
  DropConnection();
  // A retry still pending would otherwise replace the new socket in the middle of its attempt.
  nextAttempt_.Cancel();
  socket_ = std::make_unique<QZSocketTcp>(server_.ip, server_.port,
                                          std::bind_front(&NetManager::OnSocketEvent, this));
  socket_->connect();
}

// Messages that are still queued stay, and are the first to go out over the next connection; the
// caller data of those sent stays too, for replies that a rejoin may yet bring. Bytes of a cut
// frame go with the connection, since the next one starts a new stream.
void NetManager::DropConnection() {
  socket_.reset();
  connected_ = false;
  reader_.Reset();
}

double NetManager::GetSilence() const { return qz::DeviceTime() - lastHeard_; }

void NetManager::OnSocketEvent(QZSocketTcp::Event event, std::string_view bytes) {
  switch (event) {
    case QZSocketTcp::Event::Connecting:
      return LogDebug("Connecting to {}:{}", server_.ip, server_.port);
    case QZSocketTcp::Event::Connected:
      return OnConnected();
    case QZSocketTcp::Event::Failed:
      return OnFailed();
    case QZSocketTcp::Event::Data:
      return OnData(bytes);
    case QZSocketTcp::Event::Closed:
      return OnLost();
  }
}

void NetManager::OnConnected() {
  connected_ = true;
  // Silence counts from here, not from the last bytes of the former connection, which could make
  // the heartbeat ping at once.
  lastHeard_ = qz::DeviceTime();
  failedAttempts_ = 0;
  failedRounds_ = 0;
  qz::dispatchEvent(qz::CONNECT_SUCCESS{});
}

void NetManager::OnData(std::string_view bytes) {
  lastHeard_ = qz::DeviceTime();
  const auto frames = reader_.Feed(bytes);
  if (!frames) {
    LogWarning("The server's stream is out of step");
    OnLost();
    return;
  }
  for (const protocol::Frame& frame : *frames) {
    if (!connected_) break;  // a handler has ended this connection
    exchange_.Dispatch(frame);
  }
}

void NetManager::OnFailed() {
  DropConnection();
  // With a limit of 3, failures one to three each schedule another attempt, and the fourth ends
  // the round.
  if (++failedAttempts_ <= qz::Rules().MAX_RETRY_CONNECT_TIME) {
    nextAttempt_ = qz::performWithDelayGlobal([this] { StartAttempt(); }, kRetryDelay);
    qz::dispatchEvent(qz::RECONNECT{failedAttempts_});
    return;
  }
  failedAttempts_ = 0;
  ++failedRounds_;
  qz::dispatchEvent(qz::RECONNECT_FAILED{});
  ShowLinkFailure([this] { OnRoundAcknowledged(); });
}

void NetManager::OnRoundAcknowledged() {
  // With a limit of 2, confirming the first failed round starts another, and confirming the second
  // logs out. The rejoin wait is cancelled first, or it could call rejoin on a connection made
  // after the logout.
  if (failedRounds_ >= qz::Rules().MAX_RETRY_CONNECT_ROUND) {
    failedRounds_ = 0;
    rejoinWait_.Cancel();
    Close();
    Logout();
  } else {
    StartAttempt();
    qz::dispatchEvent(qz::RECONNECT{0});
  }
}

void NetManager::OnLost() {
  // Leaves lastHeard_ alone, so the silence below still counts from the last bytes. After 299
  // seconds a reconnect is scheduled; from 300 on the player is logged out instead.
  DropConnection();
  heartbeat_.Stop();
  // Set before the event, so that a listener which closes the link cancels it.
  const bool isStale = GetSilence() >= kLongestSilenceToRejoin;
  if (!isStale) nextAttempt_ = qz::performWithDelayGlobal([this] { Reconnect(); }, kRetryDelay);
  qz::dispatchEvent(qz::LOST_CONNECT{});
  if (isStale) Logout();
}

void NetManager::Reconnect() {
  if (!session_.canRejoin()) {
    ShowLinkFailure(Logout);
    return;
  }
  StartAttempt();
  // The attempt ends later, so this looks once per gap whether it has succeeded. Failed attempts
  // do not cancel it, so a retry that gets through also leads to a rejoin.
  rejoinWait_ = qz::scheduleGlobal(
      [this] {
        if (!connected_) return;
        session_.rejoin();
        // A server that takes the connection and never answers the join is found out as well.
        heartbeat_.Start();
        rejoinWait_.Cancel();
      },
      kRejoinCheckGap);
}

void NetManager::OnKick() {
  // Closed before the message is shown, so that neither the heartbeat nor the socket can start a
  // reconnect while it is open. Frames left from the same read are skipped too.
  Close();
  g_LD->ClearWXUId();
  Prompts::GetInstance().ShowMessage(qz::w("a00051"), Logout, /*pause=*/true);
}

}  // namespace client
