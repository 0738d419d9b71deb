// The HTTP port: the servlets and the replay files, served on threads of their own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/web/Servlets.h"

namespace server {

class WebService {
 public:
  // Throws Failure when the port cannot be had.
  WebService(const Settings& settings, int gamePort, std::filesystem::path replayFolder,
             GameAccess access);
  ~WebService();

  int Port() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server
