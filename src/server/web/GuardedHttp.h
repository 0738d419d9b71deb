// An HTTP server whose callers cannot hold its workers: a request must arrive whole within a
// deadline, and one address has only a few requests served at once.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace server {

struct HttpLimits {
  // Mostly waiting for their callers, so many cost little; hashing is limited apart.
  static constexpr int kWorkers = 128;
  static constexpr std::chrono::seconds kRequestTime{5};  // from its first byte to its last
  static constexpr std::chrono::seconds kWriteWait{5};    // for the caller to take each part
  static constexpr int kRequestsPerAddress = 4;
};

class GuardedHttp final : public httplib::Server {
 public:
  GuardedHttp();

  // Ends the waits of the requests in service, so that stopping takes no longer than a request.
  void Stop();

 private:
  bool process_and_close_socket(socket_t socket) override;
  bool Enter(const std::string& address);
  void Leave(const std::string& address);

  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::map<std::string, int> inService_;
};

}  // namespace server
