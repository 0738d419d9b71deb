// HTTP and HTTPS requests that never block. Answers arrive between frames, on the game's thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/app/Prelude.h"

namespace client {

// The largest answers the game expects of each kind of request.
inline constexpr std::size_t kServletAnswerBytes = 256 * 1024;
inline constexpr std::size_t kFileListBytes = 1024 * 1024;
inline constexpr std::size_t kReplayFileBytes = 8 * 1024 * 1024;
inline constexpr std::size_t kUpdateFileBytes = 64 * 1024 * 1024;

struct HttpRequest {
  std::string url;
  std::optional<std::string> form;  // an encoded form makes it a POST, even when empty
  double timeout = 10;              // seconds of real time
  // A longer body fails the request as if no answer had come. Each kind of request names its own.
  std::size_t maxBytes = kServletAnswerBytes;
  // Hears how much of the body is in, as it arrives. It must not abandon the request.
  std::function<void(std::size_t bytes)> onProgress;
};

struct HttpAnswer {
  bool HasArrived() const { return status != 0; }
  bool IsOk() const { return status >= 200 && status <= 206; }

  int status = 0;  // 0 without a connection, and after the time-out
  std::string body;
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpAnswer& answer)>;

  HttpClient();
  ~HttpClient();
  static HttpClient& GetInstance();

  // The request is abandoned with the token. The callback never runs inside this call.
  Token Send(const HttpRequest& request, Callback callback);

 private:
  class Transfer;
  struct Pool;

  void Poll();

  std::shared_ptr<Pool> pool_;  // tokens may outlive the client
  Token poll_;
};

}  // namespace client
