/*
 * Keeps each account service call in calls_ under a growing id until it is answered or abandoned.
 * SendNoProto files the call, Transmit sends it, and OnAnswer either erases it and passes the
 * record to Deliver, or leaves it filed and offers a resend under the same id. A call whose token
 * is dropped leaves calls_, so a resend box still open for it does nothing.
 */
#include "client/net/QZHttpRequest.h"

#include <nlohmann/json.hpp>

#include "client/app/App.h"
#include "client/app/GameControl.h"
#include "client/app/Prompts.h"
#include "client/app/Services.h"
#include "client/net/JsonFields.h"
#include "engine/core/Log.h"
#include "rules/Lookup.h"
#include "rules/UntrustedJson.h"
#include "rules/enums/ErrorCode.h"

namespace client {
namespace {

constexpr const char* kCheckNetwork = "请检查网络";

std::string DescribeFailure(const HttpAnswer& answer) {
  return answer.HasArrived() ? fmt::format("状态码：{}", answer.status) : kCheckNetwork;
}

void Deliver(const nlohmann::json& record, const QZHttpRequest::Callback& callback,
             const std::function<void()>& onRefused) {
  const int state = static_cast<int>(FindNumber(record, "state").value_or(0));
  // A record without a state counts as a success, whatever number was read above.
  if (record.contains("state") && !qz::IsSuccess(state)) {
    Prompts::GetInstance().AlertErrorMsg(state);
    if (onRefused) onRefused();
  } else {
    callback(record);
  }
}

}  // namespace

QZHttpRequest::QZHttpRequest() { ResetServer(); }

// Expires the weak copies in the tokens, so a token that goes later skips Abandon.
QZHttpRequest::~QZHttpRequest() { self_.reset(); }

QZHttpRequest& QZHttpRequest::getInstance() { return *App::Get().accountService; }

Token QZHttpRequest::SendNoProto(const std::string& servlet, const protocol::Form& parameters,
                                 Callback callback, std::function<void()> onRefused) {
  // Neither callback runs for a blocked call, and a delay from setDelayTime is kept for the next
  // one.
  if (blocked_) return {};
  const int callId = ++lastCallId_;
  // Must be filed before Transmit, which finds the call by its id.
  calls_[callId] = {
      {qz::GetSettings().SERVER_URL + servlet, protocol::EncodeForm(parameters), timeout_},
      std::move(callback),
      std::move(onRefused)};
  Transmit(callId);
  spinner_.Start(std::exchange(nextDelay_, {}).value_or(qz::Rules().SHOW_WAITING_DIG_DELAY));
  return Token([weakSelf = std::weak_ptr(self_), callId] {
    if (const auto self = weakSelf.lock()) (*self)->Abandon(callId);
  });
}

void QZHttpRequest::setDelayTime(double seconds) {
  if (seconds > 0) nextDelay_ = seconds;
}

void QZHttpRequest::SetServer(const ServerInfo& server) {
  serverUrl_ = fmt::format("http://{}:{}/vexlor/", server.ip, server.port);
}

void QZHttpRequest::ResetServer() { serverUrl_ = qz::GetSettings().SERVER_URL; }

void QZHttpRequest::OnLostConnect() {
  blocked_ = true;
  const auto logOut = [this] {
    // Lifted before Logout, so a call made during the logout is not refused.
    blocked_ = false;
    GameControl::Logout();
  };
  Prompts::GetInstance().ShowMessage(qz::w("a00277"), logOut, /*pause=*/false);
}

void QZHttpRequest::OnRequestFailed() { OfferResend(lastCallId_, ""); }

void QZHttpRequest::Transmit(int callId) {
  if (Call* call = qz::FindIn(calls_, callId)) {
    call->transfer = HttpClient::GetInstance().Send(
        call->request, std::bind_front(&QZHttpRequest::OnAnswer, this, callId));
  }
}

void QZHttpRequest::OnAnswer(int callId, const HttpAnswer& answer) {
  spinner_.Stop();
  if (!answer.IsOk()) {
    OfferResend(callId, DescribeFailure(answer));
    return;
  }
  // Copies, because the entry is erased before they run.
  const Callback callback = calls_.at(callId).callback;
  const std::function<void()> onRefused = calls_.at(callId).onRefused;
  const bool isRead = callback && !answer.body.empty();
  nlohmann::json record;
  qz::ParseUntrustedJson(answer.body, record, {.maxBytes = kServletAnswerBytes});
  // With no callback or an empty body the call simply ends: neither the callback nor onRefused
  // runs.
  if (isRead && !record.is_object()) {
    LogWarning("The answer from {} is not a JSON object", calls_.at(callId).request.url);
    OfferResend(callId, kCheckNetwork);
    return;
  }
  calls_.erase(callId);
  if (isRead) Deliver(record, callback, onRefused);
}

void QZHttpRequest::OfferResend(int callId, const std::string& detail) {
  Prompts::GetInstance().ShowMessage(
      qz::w("a00053") + detail, [this, callId] { Transmit(callId); }, /*pause=*/false);
}

void QZHttpRequest::Abandon(int callId) {
  // A late token of an answered call erases nothing and leaves the spinner to the calls still
  // waiting.
  if (calls_.erase(callId) > 0 && calls_.empty()) spinner_.Stop();
}

}  // namespace client
