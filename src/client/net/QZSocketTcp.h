// One TCP connection, polled once a frame whatever scene runs. Nothing in it ever blocks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/app/Prelude.h"

namespace client {

class QZSocketTcp {
 public:
  static constexpr double CONNECT_TIMEOUT = 3;

  enum class Event { Connecting, Connected, Failed, Data, Closed };
  // `bytes` come with Data. The callback may destroy the socket.
  using Callback = std::function<void(Event event, std::string_view bytes)>;

  QZSocketTcp(std::string host, int port, Callback callback);
  // Closes without a report.
  ~QZSocketTcp();

  // An attempt fails only by its time-out, even when it is refused.
  void connect();
  // What the socket does not take at once is written by the following polls.
  void send(std::string_view bytes);
  // An open stream is reported Closed by the next poll. An attempt cannot be given up: it runs on.
  void close();

  // The device's clock in seconds, with fractions.
  static double getTime();

 private:
  enum class State { Idle, Connecting, Connected };
  class Stream;

  void Poll(double seconds);
  void PollAttempt(double seconds);
  void PollStream();
  void Stop();
  void Report(Event event, std::string_view bytes = {});

  std::string host_;
  int port_;
  Callback callback_;
  State state_ = State::Idle;
  double connectingTime_ = 0;
  std::unique_ptr<Stream> stream_;
  Token poll_;
};

}  // namespace client
