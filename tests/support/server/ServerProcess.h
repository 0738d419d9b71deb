// The built twincrowns-server as a child process, on free loopback ports and the real clock.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace test {

class ServerProcess {
 public:
  // Returns once it is serving. Throws when it does not start.
  explicit ServerProcess(std::filesystem::path dataFolder);
  ~ServerProcess() { Kill(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // With SIGKILL.
  void Kill();

  const std::string& WebUrl() const { return webUrl_; }
  int GamePort() const { return gamePort_; }
  std::string SignKey() const;
  double PeakMegabytes() const;
  // The processor time it has used, in seconds.
  double CpuSeconds() const;
  // Lowers both of its limits of open files to `count`.
  void LimitFiles(int count);

 private:
  std::filesystem::path dataFolder_;
  pid_t pid_ = 0;
  std::string webUrl_;
  int gamePort_ = 0;
};

}  // namespace test
