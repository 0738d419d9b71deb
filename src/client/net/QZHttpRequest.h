// Calls the servlets of the account service. It shows the spinner while one is slow, the error
// text of a refusal, and a box that sends again after a failure.
// Servlets.h has the calls with their types.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "client/app/DelayedSpinner.h"
#include "client/net/HttpClient.h"
#include "client/net/ServerInfo.h"
#include "protocol/Form.h"

namespace client {

class QZHttpRequest {
 public:
  // Takes a JSON object.
  using Callback = std::function<void(const nlohmann::json& answer)>;

  QZHttpRequest();
  ~QZHttpRequest();
  static QZHttpRequest& getInstance();

  // The call is abandoned with the token. The callback may be empty. `onRefused` runs in its place
  // once the error text has been shown.
  Token SendNoProto(const std::string& servlet, const protocol::Form& parameters, Callback callback,
                    std::function<void()> onRefused = {});

  // The spinner's delay for the next call only.
  void setDelayTime(double seconds);
  void SetTimeout(double seconds) { timeout_ = seconds; }

  // The address of a game server's own servlets. Calls always go to SERVER_URL.
  void SetServer(const ServerInfo& server);
  void ResetServer();
  const std::string& GetServerUrl() const { return serverUrl_; }

  // Refuses every call until the player has confirmed the logout.
  void OnLostConnect();
  // Offers to send the latest unanswered call again.
  void OnRequestFailed();

 private:
  struct Call {
    HttpRequest request;
    Callback callback;
    std::function<void()> onRefused;
    Token transfer;
  };

  void Transmit(int callId);
  void OnAnswer(int callId, const HttpAnswer& answer);
  void OfferResend(int callId, const std::string& detail);
  void Abandon(int callId);

  std::map<int, Call> calls_;  // those not yet answered, oldest first
  int lastCallId_ = 0;
  DelayedSpinner spinner_;
  std::optional<double> nextDelay_;
  double timeout_ = HttpRequest{}.timeout;
  bool blocked_ = false;
  std::string serverUrl_;
  // Tokens may outlive this object, and reach it only through a weak copy.
  std::shared_ptr<QZHttpRequest*> self_ = std::make_shared<QZHttpRequest*>(this);
};

}  // namespace client
