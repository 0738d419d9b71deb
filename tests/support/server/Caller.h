// A bare TCP connection from a chosen loopback address, for callers that never speak properly.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace test {

class Caller {
 public:
  // Connected from `source` to the port on 127.0.0.1; the test fails when it cannot connect.
  explicit Caller(int port, const std::string& source = "127.0.0.1");
  ~Caller();
  Caller(Caller&& other) noexcept;
  Caller(const Caller&) = delete;
  Caller& operator=(const Caller&) = delete;
  Caller& operator=(Caller&&) = delete;

  // False when the socket took less than all of it.
  bool Send(std::string_view bytes);
  // Whether the server has ended the connection, or does so within `patience`. What it sent is
  // read and forgotten.
  bool IsClosed(std::chrono::milliseconds patience = {});

 private:
  int socket_ = -1;
};

}  // namespace test
