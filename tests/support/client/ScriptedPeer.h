// The far end of a loopback connection, which does exactly what a test tells it to.
#pragma once

#include <string>
#include <string_view>

namespace test {

class ScriptedPeer {
 public:
  // Takes a free port, on which connections are refused until Listen.
  ScriptedPeer();
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  int GetPort() const { return port_; }
  void Listen();
  // Takes a waiting connection in place of the current one. False when there is none.
  bool Accept();
  void HangUp();

  void Write(std::string_view bytes);
  // What has arrived, without waiting.
  std::string Read();

 private:
  int listener_;
  int connection_ = -1;
  int port_ = 0;
};

}  // namespace test
